#include "import/commit_in_order.h"

#include <unistd.h>

#include <string>

#include "platform/errors.h"

namespace velmora::importer {

void CommitInOrder(platform::StagedFile& first, platform::StagedFile& second,
                   const std::function<void()>& firstLeftAlone) {
    const std::filesystem::path target = first.target();
    // A second name for the old file, so it survives the rename; it carries
    // our process id like every temporary file, so no cleanup takes it.
    const std::filesystem::path backup =
        target.parent_path() / (std::string(platform::kTemporaryPrefix) +
                                std::to_string(::getpid()) + "-old-" + target.filename().string());
    const bool existed = ::access(target.c_str(), F_OK) == 0;
    ::unlink(backup.c_str());  // left by an earlier run with the same process id
    const bool backedUp = existed && ::link(target.c_str(), backup.c_str()) == 0;
    first.Commit();
    try {
        second.Commit();
    } catch (const platform::Error&) {
        bool restored = false;
        if (backedUp) {
            restored = ::rename(backup.c_str(), target.c_str()) == 0;
        } else if (!existed) {
            restored = ::unlink(target.c_str()) == 0;
        }
        if (!restored) {
            ::unlink(backup.c_str());
            firstLeftAlone();
        }
        throw;
    }
    if (backedUp) {
        ::unlink(backup.c_str());
    }
}

}  // namespace velmora::importer
