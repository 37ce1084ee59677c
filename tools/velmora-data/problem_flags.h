#pragma once

#include "import/problem.h"

namespace velmora::tools {

// The problems as this tool words them: each that an option settles says
// which, as the import library leaves to every program.
importer::Problems WithFlags(importer::Problems problems);

}  // namespace velmora::tools
