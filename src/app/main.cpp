// Program start: the application, its three screens in the order menu, game
// screen, stock list editor, and the event loop. The menu is shown first.

#include <QIcon>
#include <QMessageBox>
#include <filesystem>

#include "app/help_viewer.h"
#include "app/program_screens.h"
#include "app/velmora_application.h"
#include "platform/atomic_file.h"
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

}  // namespace

int main(int argc, char** argv) {
    using namespace velmora;

    app::VelmoraApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    SetProgramIcon();
    // Hidden screens live on; only closing the menu ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    const std::filesystem::path dataDir = platform::DataDir();
    // A second copy would save its own master list over the first one's marks.
    const platform::InstanceLock lock(dataDir / ".velmora.lock");
    if (!lock.problem().empty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Velmora"),
                              QString::fromStdString(lock.problem()));
        return 1;
    }
    if (!lock.acquired()) {
        QMessageBox::information(
            nullptr, QStringLiteral("Velmora"),
            QStringLiteral("Velmora is already running on this data folder:\n%1\n\n"
                           "Only one copy can play at a time; use the window that is open.")
                .arg(QString::fromStdString(dataDir.string())));
        return 1;
    }
    // With the lock held no other copy is saving, so any temporary file left
    // here is from a save that was interrupted.
    platform::RemoveStaleTemporaries(dataDir);

    app::HelpViewer help;
    app::ProgramScreens screens(help, QApplication::applicationFilePath(), dataDir);
    app::MenuForm& menu = screens.Menu();
    // exit() rather than quit(): quit() would first send every hidden screen a
    // close event, and the game screen and the editor act on that.
    QObject::connect(&menu, &app::MenuForm::Closed, &application,
                     [] { QCoreApplication::exit(0); });
    menu.show();
    return QApplication::exec();
}
