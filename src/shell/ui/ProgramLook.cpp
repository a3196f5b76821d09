#include "shell/ui/ProgramLook.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

// Resources of a static library are registered by name, outside any namespace.
static void RegisterProgramResources() {
    Q_INIT_RESOURCE(pursewright);
}

namespace pw {

bool InstallQtJapanese() {
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    // The application owns the translator from here on.
    return QCoreApplication::installTranslator(translator.release());
}

QIcon ProgramIcon() {
    RegisterProgramResources();
    QIcon icon;
    for (int size : {48, 128, 256}) {
        icon.addFile(QStringLiteral(":/pursewright/icon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

void InstallProgramLook() {
    InstallQtJapanese();
    QApplication::setWindowIcon(ProgramIcon());
}

} // namespace pw
