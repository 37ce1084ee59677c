// Program start: the application, the menu and the event loop. The menu is
// shown first; the other screens and the clean-up of the data folder follow
// once it has been painted.

#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QStringList>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/forms/help_viewer.h"
#include "app/shell/first_paint.h"
#include "app/startup/data_folder_choice.h"
#include "app/startup/instance_channel.h"
#include "app/startup/language.h"
#include "app/startup/program_screens.h"
#include "app/startup/program_settings.h"
#include "app/startup/start_questions.h"
#include "app/startup/velmora_application.h"
#include "draw/font_engine.h"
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

// Every screen that is open comes to the front with the keyboard, a
// minimised one restored, and a question waiting for an answer above them.
// False when there was none to bring forward.
bool BringScreensForward() {
    bool shown = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<velmora::app::WindowShell*>(window) != nullptr) {
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->raise();
            window->activateWindow();
            shown = true;
        }
    }
    if (QWidget* question = QApplication::activeModalWidget(); question != nullptr) {
        question->raise();
        question->activateWindow();
        shown = true;
    }
    return shown;
}

struct StartArguments {
    std::optional<std::filesystem::path> dataDir;
    QString language;  // empty when not given
};

// --data-dir DIR, --lang CODE, --help and --version; the parser ends the
// program for the last two.
StartArguments ReadArguments(const QApplication& application) {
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
    const QCommandLineOption language(
        QStringLiteral("lang"),
        QStringLiteral("Speak LANG (%1) for this start only.")
            .arg(velmora::app::AvailableLanguages().join(QStringLiteral(", "))),
        QStringLiteral("LANG"));
    parser.addOption(language);
    // Read by the start benchmark's runs (see below); no player needs it.
    QCommandLineOption quitAfterFirstPaint(QStringLiteral("quit-after-first-paint"),
                                           QStringLiteral("End once the menu was painted."));
    quitAfterFirstPaint.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(quitAfterFirstPaint);
    parser.process(application);
    StartArguments arguments;
    if (parser.isSet(dataDir)) {
        arguments.dataDir = std::filesystem::path(parser.value(dataDir).toStdString());
    }
    arguments.language = parser.value(language);
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velmora;

    app::VelmoraApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.velmora.Velmora"));
    // Hidden screens live on; only closing the menu ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    const StartArguments arguments = ReadArguments(application);
    // Before any window exists, so every text is made in it.
    app::UseLanguage(app::StartLanguage(arguments.language, app::ProgramSettings().Language(),
                                        QLocale::system().name(), app::AvailableLanguages()));
    const std::optional<platform::DataFolder> chosen =
        app::ChooseProgramDataFolder(arguments.dataDir);
    if (!chosen) {
        return 1;
    }
    const platform::DataFolder& dataFolder = *chosen;
    const std::filesystem::path& dataDir = dataFolder.path;
    const QString serverName = app::InstanceServerName(dataDir);
    // A second copy would save its own master list over the first one's marks:
    // it brings the running copy's window forward instead, and ends. A folder
    // played read-only is never saved to, and cannot hold the lock.
    std::optional<platform::InstanceLock> lock;
    if (dataFolder.writable) {
        lock.emplace(dataDir / ".velmora.lock");
    }
    if (lock && !lock->problem().empty()) {
        if (!app::AskToRemoveLockLink(nullptr, dataDir / ".velmora.lock")) {
            return 1;
        }
        lock.emplace(dataDir / ".velmora.lock");
        if (!lock->problem().empty()) {
            app::ShowErrorBox(QString::fromStdString(lock->problem()));
            return 1;
        }
    }
    if (lock && !lock->acquired()) {
        const app::RunningCopyAnswer answer =
            app::AskRunningCopyToShow(serverName, std::chrono::seconds(2));
        if (answer == app::RunningCopyAnswer::Shown) {
            return 0;
        }
        const QString folder = QString::fromStdString(platform::DescribeDataFolder(dataFolder));
        app::ShowClosingMessage(
            answer == app::RunningCopyAnswer::NotShown
                ? QCoreApplication::translate(
                      "Start",
                      "Velmora is already running on this data folder:\n%1\n\n"
                      "Its window could not be brought forward. Only one copy can play at a "
                      "time: switch to it from the task bar or the window list.")
                      .arg(folder)
                : QCoreApplication::translate(
                      "Start",
                      "Velmora is already running on this data folder:\n%1\n\n"
                      "It does not answer: it may still be starting, or be stuck. Only one copy "
                      "can play at a time: use its window, or end it and start again.")
                      .arg(folder),
            std::chrono::seconds(10));
        return 1;
    }
    app::HelpViewer help;
    help.SetDataFolder(QString::fromStdString(platform::DescribeDataFolder(dataFolder)));
    app::ProgramScreens screens(help, QApplication::applicationFilePath(), dataDir);
    if (!dataFolder.writable) {
        screens.KeepNothing();
    }
    // Installed, the help page is not beside the program but with its shared files.
    if (!QFileInfo::exists(help.HelpFile())) {
        help.SetHelpFile(QString::fromStdString(
            (platform::SharedFilesDir(platform::ProgramDir()) / "velmora.html").string()));
    }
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
        // Asked over the menu, so that looking for the fonts does not delay it.
        if (!app::AskAboutMissingFonts(&menu, draw::FontEngine::Shared())) {
            QCoreApplication::exit(1);
            return;
        }
        // With the lock held no other copy is saving, so any temporary file
        // left here is from a save that was interrupted.
        menu.LoadHoverImages();
        if (lock) {
            platform::RemoveStaleTemporaries(dataDir);
        }
        // Decoding the icons would delay the menu; its window is a tool window
        // without a taskbar button, so nothing shows them before now.
        SetProgramIcon();
        screens.CreateRemaining();
    });
    const app::InstanceServer server(serverName, [] { return BringScreensForward(); });
    menu.show();
    return QApplication::exec();
}
