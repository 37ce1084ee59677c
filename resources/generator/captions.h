#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace velmora::artwork {

// Normal (C) or highlighted (H) look of a caption.
enum class Look { Normal, Highlighted };

// A button caption: pale cyan letters with a dark outline and a teal halo
// (Normal), or glowing orange-yellow letters (Highlighted), on black.
// The letters come from fontFile (see painting.h).
QImage ButtonCaption(QSize size, const QString& caption, Look look, const char* fontFile);

// A toggle caption: small cyan letters (Normal, off) or orange-yellow letters
// (Highlighted, on), on black.
QImage ToggleCaption(QSize size, const QString& caption, Look look, const char* fontFile);

}  // namespace velmora::artwork
