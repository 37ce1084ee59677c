#include "app/shell/screen_fonts.h"

#include <QStringList>

namespace velmora::app {
namespace {

QFont GothicFont(const QString& windowsFace, const QString& ipaFace, int pixelHeight) {
    QFont font;
    // Naming the IPA face as the second choice keeps Fontconfig from handing
    // the Windows name a Latin-only face.
    font.setFamilies({windowsFace, ipaFace});
    font.setPixelSize(pixelHeight);
    return font;
}

}  // namespace

QFont ScreenFont(int pixelHeight) {
    return GothicFont(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"), pixelHeight);
}

QFont ListFont(int pixelHeight) {
    QFont font =
        GothicFont(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"), pixelHeight);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace);
    // Whole-pixel advances, as the list box's own text has, so that columns of
    // half-width characters line up with the tab stops.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace velmora::app
