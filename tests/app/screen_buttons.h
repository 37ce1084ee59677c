#pragma once

#include <QString>
#include <QTest>

#include "controls/image_button.h"
#include "controls/resource_bitmap.h"

namespace velmora::testing {

// The images a screen gives its button of stem: "C" + stem shown, "H" + stem
// on hover and press, the shown one loaded from the program's own bitmaps.
inline void VerifyScreenButtonImages(const controls::ImageButton& button, const QString& stem) {
    QCOMPARE(button.NormalImage(), QStringLiteral("C") + stem);
    QCOMPARE(button.HoverImage(), QStringLiteral("H") + stem);
    QCOMPARE(button.PressedImage(), QStringLiteral("H") + stem);
    QCOMPARE(button.Picture(), controls::LoadResourceBitmap(QStringLiteral("C") + stem));
}

}  // namespace velmora::testing
