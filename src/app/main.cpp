// Program start: the application, its three screens in the order menu, game
// screen, stock list editor, and the event loop. The menu is shown first.

#include <QIcon>

#include "app/editor_form.h"
#include "app/help_viewer.h"
#include "app/menu_screen.h"
#include "app/velmora_application.h"
#include "platform/program_paths.h"

int main(int argc, char** argv) {
    velmora::app::VelmoraApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QIcon icon;
    for (const char* side : {"16", "32", "48", "256"}) {
        icon.addFile(QStringLiteral(":/icons/velmora-") + QString::fromLatin1(side));
    }
    QApplication::setWindowIcon(icon);
    // Hidden screens live on; only closing the menu ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    velmora::app::HelpViewer help;
    velmora::app::TMenuFrm menu(help, QApplication::applicationFilePath());
    // The game screen is created here, between the menu and the editor, once
    // it exists; until then the menu's Start says so.
    velmora::app::TEditFrm editor(menu, help, velmora::platform::DataDir());
    menu.SetEditScreen(&editor);
    // exit() rather than quit(): quit() would first send every hidden screen a
    // close event, and a screen may act on that.
    QObject::connect(&menu, &velmora::app::TMenuFrm::Closed, &app,
                     [] { QCoreApplication::exit(0); });
    menu.show();
    return QApplication::exec();
}
