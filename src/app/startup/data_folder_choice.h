#pragma once

#include <QCoreApplication>
#include <QString>
#include <filesystem>

#include "platform/program_paths.h"

class QWidget;

namespace velmora::app {

// The refusal of a data folder in the player's language, naming the folder.
QString DataFolderProblemText(const platform::DataFolderError& error);

// What the player makes of a Data folder beside the program that cannot be
// written.
enum class ReadOnlyDataChoice {
    ReadOnly,  // play on it for this session; nothing is saved
    Copy,      // copy it to the user's folder and play on the copy
    Quit,
};

// Asks what to do with folder, a Data folder that cannot be written.
// userFolder is where a copy would go; when it exists already, the offer is
// to use it instead, and nothing is copied over it.
ReadOnlyDataChoice AskAboutReadOnlyData(QWidget* parent, const std::filesystem::path& folder,
                                        const std::filesystem::path& userFolder);

// The data folder the program plays on, with the refusals and the read-only
// question above answered in message boxes. Returns no folder when the
// program should end: nothing has been created then.
std::optional<platform::DataFolder> ChooseProgramDataFolder(
    const std::optional<std::filesystem::path>& option);

// Texts of this file, under one translation context.
class DataFolderTexts {
    Q_DECLARE_TR_FUNCTIONS(DataFolderTexts)
};

}  // namespace velmora::app
