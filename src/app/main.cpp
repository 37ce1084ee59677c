// Program start: the application, its three screens in the order menu, game
// screen, stock list editor, and the event loop. The menu is shown first.

#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <filesystem>
#include <optional>

#include "app/help_viewer.h"
#include "app/program_screens.h"
#include "app/velmora_application.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/instance_lock.h"
#include "platform/program_paths.h"

namespace {

void SetProgramIcon() {
    QIcon icon;
    for (const char* side : {"16", "32", "48", "256"}) {
        icon.addFile(QStringLiteral(":/icons/velmora-") + QString::fromLatin1(side));
    }
    QApplication::setWindowIcon(icon);
}

// --data-dir DIR, --help and --version; the parser ends the program for the last two.
std::optional<std::filesystem::path> DataDirArgument(const QApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A quiz game about reading weekly stock charts.\n"
                       "Data: --data-dir, else $VELMORA_DATA, else a writable Data folder beside "
                       "the program, else ~/.local/share/velmora/Data."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Use DIR as the data folder."),
                                     QStringLiteral("DIR"));
    parser.addOption(dataDir);
    parser.process(application);
    if (!parser.isSet(dataDir)) {
        return std::nullopt;
    }
    return std::filesystem::path(parser.value(dataDir).toStdString());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velmora;

    app::VelmoraApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.velmora.Velmora"));
    SetProgramIcon();
    // Hidden screens live on; only closing the menu ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    platform::DataFolder dataFolder;
    try {
        dataFolder = platform::OpenDataFolder(DataDirArgument(application));
    } catch (const platform::Error& e) {
        app::ShowErrorBox(app::ErrorMessageText(e.what()));
        return 1;
    }
    const std::filesystem::path& dataDir = dataFolder.path;
    // A second copy would save its own master list over the first one's marks.
    const platform::InstanceLock lock(dataDir / ".velmora.lock");
    if (!lock.acquired()) {
        QMessageBox::information(
            nullptr, QStringLiteral("Velmora"),
            QStringLiteral("Velmora is already running on this data folder:\n%1\n\n"
                           "Only one copy can play at a time; use the window that is open.")
                .arg(QString::fromStdString(platform::DescribeDataFolder(dataFolder))));
        return 1;
    }
    // With the lock held no other copy is saving, so any temporary file left
    // here is from a save that was interrupted.
    platform::RemoveStaleTemporaries(dataDir);

    app::HelpViewer help;
    app::ProgramScreens screens(help, QApplication::applicationFilePath(), dataDir);
    // Installed, the help page is not beside the program but with its shared files.
    if (!QFileInfo::exists(help.HelpFile())) {
        help.SetHelpFile(QString::fromStdString(
            (platform::SharedFilesDir(platform::ProgramDir()) / "velmora.html").string()));
    }
    app::TMenuFrm& menu = screens.Menu();
    // exit() rather than quit(): quit() would first send every hidden screen a
    // close event, and the game screen and the editor act on that.
    QObject::connect(&menu, &app::TMenuFrm::Closed, &application,
                     [] { QCoreApplication::exit(0); });
    menu.show();
    return QApplication::exec();
}
