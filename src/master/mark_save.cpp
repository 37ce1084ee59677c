/*
 * Writes recorded marks into the master list as it stands on disk at the moment of saving.
 * SaveMarks reads, merges and writes under one lock, and SaveMarksOnLeaving repeats it for as long
 * as the answer to a failure is to retry.
 */
#include "master/mark_save.h"

#include "platform/atomic_file.h"
#include "platform/encoding.h"
#include "platform/errors.h"
#include "platform/program_paths.h"
#include "platform/save_lock.h"
#include "platform/words.h"

namespace velmora::master {

std::vector<std::string> ReadListForSave(const std::filesystem::path& file) {
    const std::string bytes = platform::ReadRegularFileBytes(file);
    if (platform::LooksLikeUtf16(bytes)) {
        throw platform::DataError("This file is UTF-16; save it as Shift-JIS",
                                  {.file = file.string()});
    }
    // MasterList::Load accepts such a list and remembers the cut; here, writing the lines back
    // would drop the text after it.
    if (const auto cut = platform::FindTextCut(bytes)) {
        throw platform::DataError(
            "A NUL byte at byte offset " + std::to_string(cut->offset) +
                " ends the list before the file ends; a list not read whole is never "
                "written back",
            {.file = file.string(), .line = cut->line});
    }
    return platform::SplitTextLines(bytes);
}

std::vector<std::string> SaveMarks(const std::filesystem::path& dataDir,
                                   const MarkChanges& changes) {
    // With nothing recorded, neither the lock nor the file is touched, so an unreadable list
    // raises no error.
    if (changes.Empty()) {
        return {};
    }
    const std::filesystem::path file = platform::MasterListPath(dataDir);
    // Taken before the read and held until return; otherwise another saver using the lock could
    // write in between and lose its changes to ours.
    const platform::SaveLock lock(dataDir);
    MergedMarks merged = MergeMarks(ReadListForSave(file), changes);
    if (merged.changed) {
        platform::WriteFileAtomically(file, platform::JoinTextLines(merged.lines));
    }
    // A member of a local is not moved implicitly on return; without std::move the list would be
    // copied.
    return std::move(merged.vanished);
}

std::string VanishedMessage(const std::vector<std::string>& stocks) {
    std::string message = platform::Words(
        "MarkSave",
        "These stocks are no longer in the master list, so their marks were not saved:");
    for (const std::string& stock : stocks) {
        message += "\n" + stock;
    }
    return message;
}

bool SaveMarksOnLeaving(const std::filesystem::path& dataDir, MarkChanges& changes,
                        const std::function<SaveFailureChoice(const std::string&)>& ask,
                        const std::function<void(const std::string&)>& tell) {
    while (true) {
        try {
            const std::vector<std::string> vanished = SaveMarks(dataDir, changes);
            // Marks of vanished stocks are dropped here too, so they are reported once and not
            // tried again.
            changes.Clear();
            if (!vanished.empty()) {
                tell(VanishedMessage(vanished));
            }
            return true;
        } catch (const platform::Error& e) {
            switch (ask(platform::Words("MarkSave", "The marks could not be saved.") + "\n\n" +
                        e.what())) {
                case SaveFailureChoice::Retry:
                    // This continues the while loop: the unchanged marks are merged into a freshly
                    // read list.
                    continue;
                case SaveFailureChoice::Leave:
                    changes.Clear();
                    return true;
                case SaveFailureChoice::Stay:
                    // The marks stay recorded, so a later attempt to leave can still save them.
                    return false;
            }
        }
    }
}

}  // namespace velmora::master
