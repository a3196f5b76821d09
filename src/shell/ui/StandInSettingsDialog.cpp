/*
 * Edits the two folder settings kept under home: the source folder that data is read from and the
 * save folder that downloads go to. The constructor reads the current settings into two boxes, and
 * the browse buttons fill a box through the injected picker. Ok validates the boxes, creates the
 * save folder and writes both settings, then accepts; any failed step leaves the dialog open.
 * EditStandInSettings wires in message boxes and the system folder picker.
 */
#include "shell/ui/StandInSettingsDialog.h"

#include "jvlink/StandInSettings.h"
#include "shell/Folders.h"
#include "shell/ui/MessageBoxes.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace pw {

namespace {

constexpr int kFolderBoxWidth = 5295 / 15;

// The error_code overload does not throw; a path that cannot be checked counts as not a folder.
bool IsFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// The folder without trailing "/" ("/" stays "/"), as the settings keep it.
std::string WithoutSlash(std::string folder) {
    // Example: "/data//" becomes "/data", while "/" stays as it is so the root remains a folder.
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

// Surrounding spaces are dropped before trailing slashes, so " /data/ " yields "/data".
std::string FolderOf(const QLineEdit* box) {
    return WithoutSlash(box->text().trimmed().toStdString());
}

} // namespace

StandInSettingsDialog::StandInSettingsDialog(std::string home, Messages& messages, FolderPicker picker,
                                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      home_(std::move(home)), messages_(messages), picker_(std::move(picker)) {
    setWindowTitle(QStringLiteral("JV-Link 設定"));
    setModal(true);
    const StandInSettings settings = ReadStandInSettings(home_);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* note =
        new QLabel(QStringLiteral("JV-Data を読み出すフォルダ（取得元）と、ダウンロードしたファイルを"
                                  "置くフォルダ（保存先）を指定します。\n"
                                  "見本の週は「pursewright-cli sample フォルダ」で作れます。"),
                   this);
    layout->addWidget(note);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // Captures form by reference, and is only called during construction.
    const auto addRow = [&](const QString& label, const std::string& folder, const std::string& prompt) {
        auto* box = new QLineEdit(QString::fromStdString(folder), this);
        box->setFixedWidth(kFolderBoxWidth);
        auto* browse = new QPushButton(QStringLiteral("参照"), this);
        browse->setAutoDefault(false);
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(browse);
        form->addRow(label, row);
        // The prompt is copied into the lambda because the argument does not outlive this call.
        connect(browse, &QPushButton::clicked, this, [this, box, prompt] { Browse(box, prompt); });
        return box;
    };
    source_ = addRow(QStringLiteral("取得元フォルダ"), settings.source,
                     "JV-Data の取得元フォルダを選択してください。");
    save_ = addRow(QStringLiteral("保存先フォルダ"), settings.save,
                   "JV-Link の保存先フォルダを選択してください。");
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    ok_->setDefault(true);
    layout->addWidget(buttons);
    // OK is wired to Ok rather than to the button box's accepted signal, so only an Ok that gets
    // through every check closes the dialog.
    connect(ok_, &QPushButton::clicked, this, [this] { Ok(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void StandInSettingsDialog::Browse(QLineEdit* box, const std::string& prompt) {
    // The picker opens at the folder currently typed, and the trailing "/" of its answer is
    // removed to match the stored form.
    const std::string picked = picker_(prompt, FolderOf(box));
    if (!picked.empty()) {
        box->setText(QString::fromStdString(WithoutSlash(picked)));
    }
}

void StandInSettingsDialog::Ok() {
    const std::string source = FolderOf(source_);
    const std::string save = FolderOf(save_);
    if (source.empty() || save.empty()) {
        messages_.Show("取得元フォルダと保存先フォルダを指定してください。", MessageIcon::Warning);
        return;
    }
    // A missing source folder is still saved if the user answers yes; no keeps the dialog open.
    if (!IsFolder(source) &&
        !messages_.Ask(source + "\n取得元フォルダが見つかりません。このまま保存しますか")) {
        return;
    }
    // The save folder is created first and then checked, so a folder that could not be made stops
    // here.
    MakeFolderTree(save);
    if (!IsFolder(save)) {
        messages_.Show(save + "\n保存先フォルダを作成できません。", MessageIcon::Error);
        return;
    }
    try {
        WriteStandInSource(home_, source);
        WriteStandInSave(home_, save);
    } catch (const std::exception& e) {
        messages_.Show(e.what(), MessageIcon::Error);
        return;
    }
    accept();
}

// True only when Ok passed its checks and both writes; the message boxes share the dialog's
// caption.
bool EditStandInSettings(const std::string& home, QWidget* parent) {
    MessageBoxes messages(parent, QStringLiteral("JV-Link 設定"));
    StandInSettingsDialog dialog(home, messages, PickFolder, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace pw
