/*
 * Shows the program's messages and yes/no questions as Qt message boxes over one parent window,
 * each captioned with the same title. Ask builds its box through QuestionBox, so the box a test
 * inspects is the one a user answers.
 */
#include "shell/ui/MessageBoxes.h"
#include "controls/ui/QtText.h"

#include <QMessageBox>

namespace pw {

namespace {

// Error maps to Qt's Critical icon; None, and any value outside the listed cases, falls through to
// NoIcon.
QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MessageBoxes::MessageBoxes(QWidget* parent, QString title) : parent_(parent), title_(std::move(title)) {}

void MessageBoxes::Show(std::string_view text, MessageIcon icon) {
    QMessageBox box(ToQt(icon), title_, ui::FromUtf8(text), QMessageBox::Ok, parent_);
    box.exec();
}

std::unique_ptr<QMessageBox> MessageBoxes::QuestionBox(std::string_view text) const {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, title_, ui::FromUtf8(text),
                                             QMessageBox::Yes | QMessageBox::No, parent_);
    // Yes is the default button, so Enter answers yes.
    box->setDefaultButton(QMessageBox::Yes);
    return box;
}

bool MessageBoxes::Ask(std::string_view text) {
    // Any result other than Yes, including No, gives false.
    return QuestionBox(text)->exec() == QMessageBox::Yes;
}

} // namespace pw
