#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "master/mark_changes.h"
#include "platform/text_lines.h"

namespace velmora::master {

// What the player chose when marks could not be saved on leaving a screen.
enum class SaveFailureChoice {
    Retry,  // try the save again
    Leave,  // leave without saving the marks
    Stay,   // stay on the screen
};

// Reads the master list for a save, which must start from the whole file.
// Throws FileOpenError when it cannot be read and DataError when it is
// UTF-16 or a NUL byte ends its text early (naming file, line and byte
// offset): such a list is never written back.
std::vector<std::string> ReadListForSave(const std::filesystem::path& file);

// Writes changes into the master list file of dataDir as the file is now,
// under the folder's save lock. Nothing is written when no mark byte changes.
// Returns the stocks (code and market) whose lines are gone, whose marks were
// left out. Throws a platform error when the list cannot be read whole or
// written; the file then stays as it was.
std::vector<std::string> SaveMarks(const std::filesystem::path& dataDir,
                                   const MarkChanges& changes);

// The message about marks left out because their lines are gone.
std::string VanishedMessage(const std::vector<std::string>& stocks);

// SaveMarks for a screen being left: when the save fails, ask(message)
// decides whether to retry, leave without saving or stay. Returns true when
// the screen may be left; the changes are cleared once saved or given up.
// tell(message) reports marks left out because their lines are gone.
bool SaveMarksOnLeaving(const std::filesystem::path& dataDir, MarkChanges& changes,
                        const std::function<SaveFailureChoice(const std::string&)>& ask,
                        const std::function<void(const std::string&)>& tell);

}  // namespace velmora::master
