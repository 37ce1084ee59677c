#pragma once

#include <functional>

#include "platform/atomic_file.h"

namespace velmora::importer {

// Replaces first's target, then second's, so that second's new content never
// stands beside first's old one. When second cannot be replaced, first's old
// file (or its absence) is put back and second's error is thrown; when even
// that fails, firstLeftAlone is called before the throw.
void CommitInOrder(platform::StagedFile& first, platform::StagedFile& second,
                   const std::function<void()>& firstLeftAlone);

}  // namespace velmora::importer
