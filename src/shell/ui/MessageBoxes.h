#pragma once
// Messages and questions of the program's plain code shown as message boxes
// over a window.

#include "text/Messages.h"

#include <QString>

#include <memory>

class QWidget;

class QMessageBox;

namespace pw {

class MessageBoxes final : public Messages {
public:
    // Boxes over parent (may be null), captioned title.
    explicit MessageBoxes(QWidget* parent, QString title = QStringLiteral("Pursewright"));
    void Show(std::string_view text, MessageIcon icon = MessageIcon::None) override;
    // Yes/No with the question icon; true for yes.
    bool Ask(std::string_view text) override;

    // The Yes/No question box Ask shows, not yet shown.
    std::unique_ptr<QMessageBox> QuestionBox(std::string_view text) const;

private:
    QWidget* parent_;
    QString title_;
};

} // namespace pw
