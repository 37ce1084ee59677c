/*
 * Settles which data folder the program runs on, asking the player when the one found cannot be
 * written. ChooseProgramDataFolder opens a folder for reading and returns it at once if it is
 * writable; otherwise the answer to a message box decides between that folder, the player's own
 * one and none. Platform errors thrown on the way are caught there and shown in an error box, and
 * the caller then gets the same empty result as after Quit.
 */
#include "app/startup/data_folder_choice.h"

#include <QMessageBox>
#include <QPushButton>

#include "app/startup/velmora_application.h"
#include "platform/errors.h"

namespace velmora::app {
namespace {

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

}  // namespace

QString DataFolderProblemText(const platform::DataFolderError& error) {
    using platform::DataFolderProblem;
    const QString folder = PathText(error.folder());
    // Shared ending of the messages that naming another folder can resolve; the ReadOnly text goes
    // without it.
    const QString pointAtFolder = DataFolderTexts::tr(
        "Start Velmora with --data-dir FOLDER, or set VELMORA_DATA, to name the folder with "
        "your stocks.");
    switch (error.problem()) {
        case DataFolderProblem::EmptyOption:
            return DataFolderTexts::tr("--data-dir was given without a folder.") + "\n\n" +
                   pointAtFolder;
        case DataFolderProblem::EmptyEnvironment:
            return DataFolderTexts::tr("VELMORA_DATA is set but empty.") + "\n\n" + pointAtFolder;
        case DataFolderProblem::Missing:
            return DataFolderTexts::tr("The data folder does not exist:\n%1").arg(folder) + "\n\n" +
                   pointAtFolder;
        case DataFolderProblem::NotAFolder:
            return DataFolderTexts::tr("The data folder is not a folder:\n%1").arg(folder) +
                   "\n\n" + pointAtFolder;
        case DataFolderProblem::NoSample:
            return DataFolderTexts::tr(
                       "No sample data is installed, so your data folder was not created:\n%1")
                       .arg(folder) +
                   "\n\n" + pointAtFolder;
        case DataFolderProblem::NoUserFolder:
            return DataFolderTexts::tr(
                       "Velmora found no data folder: none was named, and "
                       "neither XDG_DATA_HOME nor HOME is set, so there is no "
                       "folder of your own either.") +
                   "\n\n" + pointAtFolder;
        case DataFolderProblem::ReadOnly:
            return DataFolderTexts::tr("The data folder cannot be written:\n%1").arg(folder);
    }
    // Reached only for a problem value that no case above names; the bare path is then the whole
    // message.
    return folder;
}

ReadOnlyDataChoice AskAboutReadOnlyData(QWidget* parent, const std::filesystem::path& folder,
                                        const std::filesystem::path& userFolder) {
    // With an error code the check does not throw: a failed lookup counts as "does not exist", and
    // the box then offers to copy.
    std::error_code ec;
    const bool userFolderExists = std::filesystem::exists(userFolder, ec);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Velmora"),
                    DataFolderTexts::tr("The Data folder beside the program cannot be written:\n"
                                        "%1\n\n"
                                        "You can play on it read-only: marks and answers of this "
                                        "session are not saved.")
                        .arg(PathText(folder)),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("readOnlyDataQuestion"));
    box.setInformativeText(
        userFolderExists
            ? DataFolderTexts::tr("Or play on your own data folder, which exists already:\n%1")
                  .arg(PathText(userFolder))
            : DataFolderTexts::tr("Or copy it to your own data folder and play on the copy:\n%1")
                  .arg(PathText(userFolder)));
    QPushButton* readOnly =
        box.addButton(DataFolderTexts::tr("Play read-only"), QMessageBox::AcceptRole);
    readOnly->setObjectName(QStringLiteral("readOnlyButton"));
    // Only the label depends on whether the folder exists; both wordings return Copy, and the
    // caller handles the two cases with one call.
    QPushButton* copy = box.addButton(userFolderExists ? DataFolderTexts::tr("Use my folder")
                                                       : DataFolderTexts::tr("Copy and play"),
                                      QMessageBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyButton"));
    QPushButton* quit = box.addButton(DataFolderTexts::tr("Quit"), QMessageBox::RejectRole);
    quit->setObjectName(QStringLiteral("quitButton"));
    // Enter takes the read-only choice, which creates no folder; Escape or closing the box counts
    // as pressing Quit.
    box.setDefaultButton(readOnly);
    box.setEscapeButton(quit);
    box.exec();
    if (box.clickedButton() == readOnly) {
        return ReadOnlyDataChoice::ReadOnly;
    }
    if (box.clickedButton() == copy) {
        return ReadOnlyDataChoice::Copy;
    }
    return ReadOnlyDataChoice::Quit;
}

std::optional<platform::DataFolder> ChooseProgramDataFolder(
    const std::optional<std::filesystem::path>& option) {
    try {
        // Asking for read use lets a folder that cannot be written come back with writable false,
        // so the player can be asked about it below.
        platform::DataFolder folder = platform::OpenDataFolder(option, platform::DataUse::Read);
        if (folder.writable) {
            return folder;
        }
        // Worked out before the question, because the box shows this path and checks whether it
        // exists.
        const std::filesystem::path userFolder =
            platform::UserDataFolder(platform::ProcessDataDirInputs(option));
        switch (AskAboutReadOnlyData(nullptr, folder.path, userFolder)) {
            case ReadOnlyDataChoice::ReadOnly:
                return folder;
            case ReadOnlyDataChoice::Copy:
                // An existing folder is the player's: it is used, never
                // copied over.
                platform::CreateFromSample(userFolder, folder.path);
                // From here on the session runs on the player's folder; the one opened above
                // served only as the source of the copy.
                return platform::DataFolder{userFolder, platform::DataDirSource::User};
            case ReadOnlyDataChoice::Quit:
                return std::nullopt;
        }
    } catch (const platform::DataFolderError& e) {
        // This error carries the kind of problem and the folder, so its text is built from them;
        // other platform errors show their own message.
        ShowErrorBox(DataFolderProblemText(e));
    } catch (const platform::Error& e) {
        ShowErrorBox(ErrorMessageText(e.what()));
    }
    return std::nullopt;
}

}  // namespace velmora::app
