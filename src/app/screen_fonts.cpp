/*
 * Builds the screens' font, sized in pixels so that the display's DPI does not change it.
 */
#include "app/screen_fonts.h"

#include <QStringList>

namespace velmora::app {

QFont ScreenFont(int pixelHeight) {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    font.setPixelSize(pixelHeight);
    return font;
}

}  // namespace velmora::app
