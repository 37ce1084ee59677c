#pragma once

#include <QFont>

namespace velmora::app {

// The screens' proportional gothic face at the given height in pixels; the
// IPA face stands in where the Windows one is missing.
QFont ScreenFont(int pixelHeight);

}  // namespace velmora::app
