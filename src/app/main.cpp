// Program start: the application, the menu and the event loop. The menu is
// shown first; the other screens and the clean-up of the data folder follow
// once it has been painted.

#include <QIcon>
#include <QMessageBox>
#include <QStringList>
#include <cstdio>
#include <filesystem>

#include "app/first_paint.h"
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
    // Hidden screens live on; only closing the menu ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    const std::filesystem::path dataDir = platform::DataDir();
    // A second copy would save its own master list over the first one's marks.
    const platform::InstanceLock lock(dataDir / ".velmora.lock");
    if (!lock.acquired()) {
        QMessageBox::information(
            nullptr, QStringLiteral("Velmora"),
            QStringLiteral("Velmora is already running on this data folder:\n%1\n\n"
                           "Only one copy can play at a time; use the window that is open.")
                .arg(QString::fromStdString(dataDir.string())));
        return 1;
    }
    app::HelpViewer help;
    app::ProgramScreens screens(help, QApplication::applicationFilePath(), dataDir);
    app::MenuForm& menu = screens.Menu();
    // exit() rather than quit(): quit() would first send every hidden screen a
    // close event, and the game screen and the editor act on that.
    QObject::connect(&menu, &app::MenuForm::Closed, &application,
                     [] { QCoreApplication::exit(0); });
    // For timing the start (bench/start_bench.cpp): say when the menu was
    // painted and end there.
    const bool quitAfterFirstPaint =
        QApplication::arguments().contains(QStringLiteral("--quit-after-first-paint"));
    const app::AfterFirstPaint afterFirstPaint(menu, [&] {
        if (quitAfterFirstPaint) {
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        // With the lock held no other copy is saving, so any temporary file
        // left here is from a save that was interrupted.
        platform::RemoveStaleTemporaries(dataDir);
        // Decoding the icons would delay the menu; its window is a tool window
        // without a taskbar button, so nothing shows them before now.
        SetProgramIcon();
        screens.CreateRemaining();
    });
    menu.show();
    return QApplication::exec();
}
