/*
 * Builds the modal folder-settings dialog from the five stored folders. Each row's browse button
 * fills its box through the injected picker, and OK hands all five box texts to ApplyFolderRows
 * before closing. Until OK the boxes are only edited text, so Cancel and the close button leave
 * the state untouched.
 */
#include "shell/ui/SettingsDialog.h"

#include "controls/ui/QtText.h"
#include "shell/SettingsDialogRules.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace pw {

namespace {

// The width of a folder box: 5295 twips.
constexpr int kFolderBoxWidth = 5295 / 15;

} // namespace

SettingsDialog::SettingsDialog(GlobalState& state, Messages& messages, FolderPicker picker, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      state_(state), messages_(messages), picker_(std::move(picker)) {
    setWindowTitle(ui::FromUtf8(SettingsDialogCaption));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Row i shows stored folder i. boxes_ and browse_ are filled here, and everywhere else they
    // are indexed 0..4 without checks.
    for (int i = 0; i < 5; ++i) {
        auto* frame = new QGroupBox(ui::FromUtf8(FolderRowCaptions[i]), this);
        auto* row = new QHBoxLayout(frame);
        boxes_[i] = new QLineEdit(QString::fromStdString(state_.AppSettings.Folder[i]), frame);
        boxes_[i]->setFixedWidth(kFolderBoxWidth);
        browse_[i] = new QPushButton(QStringLiteral("参照"), frame);
        // Browse buttons are not auto-default, so Enter goes to OK, the only default button.
        browse_[i]->setAutoDefault(false);
        row->addWidget(boxes_[i]);
        row->addWidget(browse_[i]);
        layout->addWidget(frame);
        // i is captured by value, so each button browses its own row.
        connect(browse_[i], &QPushButton::clicked, this, [this, i] { Browse(i); });
    }

    auto* buttons = new QHBoxLayout;
    auto* showHide = new QPushButton(QStringLiteral("表示・非表示"), this); // has no action
    showHide->setAutoDefault(false);
    cancel_ = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel_->setAutoDefault(false);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    buttons->addWidget(showHide);
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addWidget(ok_);
    layout->addLayout(buttons);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok_, &QPushButton::clicked, this, [this] { Ok(); });

    // Centred on the screen.
    adjustSize();
    // adjustSize runs first so rect() has the final size; with no screen the dialog stays where Qt
    // placed it.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

QLineEdit* SettingsDialog::FolderBox(int row) const {
    return boxes_[row];
}

QPushButton* SettingsDialog::BrowseButton(int row) const {
    return browse_[row];
}

// The picker starts from the stored folder, not from the box text; an empty result from
// PickedFolderText leaves the box as it was.
void SettingsDialog::Browse(int row) {
    const std::string picked =
        picker_(std::string(FolderRowPrompts[row]), PickerStartFolder(state_.AppSettings.Folder[row]));
    const std::string text = PickedFolderText(picked);
    if (!text.empty()) {
        boxes_[row]->setText(QString::fromStdString(text));
    }
}

void SettingsDialog::Ok() {
    std::array<std::string, 5> texts;
    for (int i = 0; i < 5; ++i) {
        texts[i] = boxes_[i]->text().toStdString();
    }
    ApplyFolderRows(texts, state_, messages_);
    // The dialog is accepted whatever ApplyFolderRows did, so OK always closes it.
    accept();
}

} // namespace pw
