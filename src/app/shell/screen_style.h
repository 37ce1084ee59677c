#pragma once

#include <QColor>
#include <QFont>
#include <QProxyStyle>
#include <QString>

class QPushButton;

namespace velmora::app {

// One look for every screen of ours (statistics, trainer, summaries, dialogs,
// message boxes, tooltips): the palette of the classic art (black ground, the
// captions' pale cyan, their orange-yellow glow), one type scale and one
// button. The classic screens keep their own bitmaps; they share only the
// tooltips and message boxes.
namespace look {

inline const QColor kGround{0, 0, 0};
inline const QColor kPanel{16, 22, 26};       // cards and fields on the ground
inline const QColor kLine{44, 110, 120};      // the captions' teal halo: frames
inline const QColor kText{230, 234, 236};     // body text
inline const QColor kMuted{150, 162, 170};    // secondary text, disabled controls
inline const QColor kCaption{170, 236, 248};  // the captions' pale cyan: buttons
inline const QColor kGlow{255, 196, 64};      // the captions' glow: hover, figures
inline const QColor kGood{120, 220, 140};
inline const QColor kBad{255, 110, 96};

// The type scale, in layout pixels at 100% (the screens zoom them).
inline constexpr int kTitleSize = 22;
inline constexpr int kHeadingSize = 18;
inline constexpr int kBodySize = 15;
inline constexpr int kSmallSize = 12;

// A font of the scale.
QFont Font(int pixelSize, bool bold = false);

// "Stats — Velmora": every window of ours is titled the same way.
QString WindowTitle(const QString& screen);

// Style sheet rules of a label, in one of the palette's colours.
QString LabelStyle(const QColor& color);

// A push button in the one button style. The application's style sheet gives
// every push button of our screens and message boxes this look; it is made
// here so that a screen's code says what the button is, not how it looks.
QPushButton* MakeButton(QWidget* parent, const char* name);

// The application's style sheet at scale (logical pixels per layout pixel):
// tooltips, message boxes, push buttons, fields and drop-downs of our
// screens. Fonts are left to the widgets, which the screens zoom.
QString ApplicationStyleSheet(double scale);

}  // namespace look

// The desktop's style with the program's message-box icons, drawn in the
// palette, and with the sizes a zoom should grow: scroll bars and icons.
class ProgramStyle final : public QProxyStyle {
  public:
    ProgramStyle(const QString& baseName, double scale);

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;

  private:
    double scale_;
};

}  // namespace velmora::app
