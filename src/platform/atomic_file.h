#pragma once

#include <filesystem>
#include <string_view>

namespace velmora::platform {

// Replaces file with bytes so that, whatever happens, the file on disk is
// either the whole old content or the whole new one: the bytes go to a
// temporary file in the same folder, are flushed to disk, and the temporary
// file is renamed over the target; the folder is synced after the rename.
// Throws FileWriteError naming the file; the old file then stays whole.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The prefix of the temporary files WriteFileAtomically leaves behind when it
// is interrupted.
inline constexpr std::string_view kTemporaryPrefix = ".velmora-tmp-";

// Removes temporary files left in folder by interrupted saves. Never throws.
void RemoveStaleTemporaries(const std::filesystem::path& folder) noexcept;

}  // namespace velmora::platform
