#pragma once

#include <QColor>

namespace velmora::chart::painted {

// The palette: quiet greys for the frame, a colour per series, sitting on
// white like the classic chart. The indicators' lines take theirs from the
// indicator table.
inline const QColor kInk(0x1d, 0x27, 0x33);
inline const QColor kMuted(0x5b, 0x66, 0x75);
inline const QColor kGrid(0xe3, 0xe8, 0xee);
inline const QColor kFrame(0xc3, 0xcb, 0xd5);
inline const QColor kUp(0x15, 0x8f, 0x6b);
inline const QColor kDown(0xd2, 0x3f, 0x3a);
inline const QColor kHiddenGround(0xf3, 0xf5, 0xf8);
inline const QColor kIchimoku(0x2e, 0x9d, 0x4a);
inline const QColor kCloud(0x9a, 0xa6, 0xb4);
inline const QColor kVolume(0x7d, 0x93, 0xb8);
inline const QColor kCell(0xfb, 0xfc, 0xfe);
inline const QColor kStaked(0xe2, 0xed, 0xff);
inline const QColor kWon(0xff, 0xe0, 0x6a);
inline const QColor kCursor(0xf0, 0x8a, 0x00);
inline const QColor kAccent(0x1f, 0x5f, 0xbf);

}  // namespace velmora::chart::painted
