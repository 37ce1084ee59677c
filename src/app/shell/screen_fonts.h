#pragma once

#include <QFont>

namespace velmora::app {

// The screens' proportional gothic face at the given height in pixels; the
// IPA face stands in where the Windows one is missing.
QFont ScreenFont(int pixelHeight);

// The fixed-pitch gothic face of the stock list at the given height in pixels;
// the IPA fixed-pitch face stands in where the Windows one is missing.
QFont ListFont(int pixelHeight);

}  // namespace velmora::app
