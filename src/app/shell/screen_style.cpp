/*
 * Gives the program its common look, from fonts, titles and buttons to one style sheet and a proxy
 * style. The style sheet colours the program's own windows and dialogs by selector and leaves
 * other widgets to the base style. ProgramStyle covers what the sheet does not: it enlarges a few
 * metrics and draws the message box icons from the same palette. Sheet and style each take a
 * scale, so both need the same value to match.
 */
#include "app/shell/screen_style.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>

#include "app/shell/screen_fonts.h"

namespace velmora::app {
namespace look {
namespace {

// Gives "#rrggbb"; any alpha in the colour is dropped.
QString Rgb(const QColor& color) {
    return color.name(QColor::HexRgb);
}

}  // namespace

QFont Font(int pixelSize, bool bold) {
    QFont font = ScreenFont(pixelSize);
    font.setBold(bold);
    return font;
}

// "Editor" becomes "Editor — Velmora"; translators can reorder the two parts.
QString WindowTitle(const QString& screen) {
    //: A window's title: the screen's name, then the program's.
    return QCoreApplication::translate("ScreenStyle", "%1 — Velmora").arg(screen);
}

// The transparent background lets whatever the label lies on show through.
QString LabelStyle(const QColor& color) {
    return QStringLiteral("color: %1; background: transparent;").arg(Rgb(color));
}

QPushButton* MakeButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Lengths are scaled and rounded but never fall below 1: at 1.5, px(3) is 4.5 and becomes 5, while
// px(1) at 0.4 would round to 0 and stays 1. Borders are written as a plain 1px and do not scale.
// A type selector spells the namespace separator "::" as "--".
QString ApplicationStyleSheet(double scale) {
    const auto px = [scale](int length) {
        return QString::number(std::max(1L, std::lround(length * scale)));
    };
    // Our screens are WindowShells; the classic ones hold no push buttons or
    // fields, so the rules only reach what is ours. File dialogs keep the
    // desktop's look.
    const QString ours = QStringLiteral("velmora--app--WindowShell");
    QString sheet;
    sheet += QStringLiteral(
                 "QToolTip { color: %1; background: %2; border: 1px solid %3; padding: %4px; }\n")
                 .arg(Rgb(kText), Rgb(kPanel), Rgb(kLine), px(3));
    // Our dialogs: message boxes, the import's progress and its summary.
    const QStringList dialogs{QStringLiteral("QMessageBox"), QStringLiteral("QProgressDialog"),
                              QStringLiteral("velmora--app--ImportSummaryDialog")};
    // Prefixes inner with each dialog, as a style sheet comma starts a whole new selector:
    // "QLabel" gives "QMessageBox QLabel, QProgressDialog QLabel" and so on. An empty inner
    // selects the dialogs themselves.
    const auto within = [&dialogs](const QString& inner) {
        QStringList selectors;
        for (const QString& dialog : dialogs) {
            selectors.append(inner.isEmpty() ? dialog : dialog + QLatin1Char(' ') + inner);
        }
        return selectors.join(QStringLiteral(", "));
    };
    sheet += QStringLiteral("%1 { background: %2; }\n").arg(within(QString()), Rgb(kPanel));
    sheet += QStringLiteral("%1 { color: %2; background: transparent; }\n")
                 .arg(within(QStringLiteral("QLabel")), Rgb(kText));
    sheet +=
        QStringLiteral("%1 { color: %2; background: %3; border: 1px solid %4; }\n")
            .arg(within(QStringLiteral("QPlainTextEdit")), Rgb(kText), Rgb(kGround), Rgb(kLine));
    const QString buttons =
        within(QStringLiteral("QPushButton")) + QStringLiteral(", %1 QPushButton").arg(ours);
    sheet +=
        QStringLiteral(
            "%1 { color: %2; background: %3; border: 1px solid %4; border-radius: %5px;"
            " padding: %6px %7px; min-width: %8px; }\n")
            .arg(buttons, Rgb(kCaption), Rgb(kGround), Rgb(kLine), px(4), px(3), px(12), px(64));
    // A state applies only to the selector it is attached to, so the list is split and the state
    // added to each entry. Appending it once to the whole list would leave the dialogs' buttons in
    // the glow colour at all times. The split text must match the separator used in within().
    for (const char* state : {":hover", ":focus", ":default"}) {
        QString selectors;
        for (const QString& selector : buttons.split(QStringLiteral(", "))) {
            selectors += (selectors.isEmpty() ? QString() : QStringLiteral(", ")) + selector +
                         QString::fromLatin1(state);
        }
        sheet += QStringLiteral("%1 { color: %2; border-color: %2; }\n").arg(selectors, Rgb(kGlow));
    }
    sheet += QStringLiteral("%1 QPushButton:pressed { background: %2; }\n").arg(ours, Rgb(kPanel));
    // Stands after the state rules because the later of two equally specific rules wins; a
    // disabled default button therefore stays muted.
    sheet += QStringLiteral("%1 QPushButton:disabled { color: %2; border-color: %3; }\n")
                 .arg(ours, Rgb(kMuted), Rgb(kPanel));
    // The drop-down list is a view of its own and needs its own colours. Its selection reuses the
    // border colour %4 as background, with the ground colour as text.
    sheet += QStringLiteral(
                 "%1 QLineEdit, %1 QComboBox { color: %2; background: %3; border: 1px solid %4;"
                 " border-radius: %5px; padding: %6px %7px; }\n"
                 "%1 QLineEdit:focus, %1 QComboBox:focus { border-color: %8; }\n"
                 "%1 QComboBox QAbstractItemView { color: %2; background: %3;"
                 " selection-color: %9; selection-background-color: %4; }\n")
                 .arg(ours, Rgb(kText), Rgb(kPanel), Rgb(kLine), px(3), px(1), px(4), Rgb(kGlow),
                      Rgb(kGround));
    // Tabs as the buttons: the page is the screen's dark ground, so that the
    // light text on it reads.
    sheet += QStringLiteral(
                 "%1 QTabWidget::pane { background: %2; border: 1px solid %3; }\n"
                 "%1 QTabBar::tab { color: %4; background: %2; border: 1px solid %3;"
                 " border-bottom: none; padding: %5px %6px; margin-right: %7px; }\n"
                 "%1 QTabBar::tab:selected { background: %8; }\n"
                 "%1 QTabBar::tab:selected, %1 QTabBar::tab:hover, %1 QTabBar::tab:focus"
                 " { color: %9; border-color: %9; }\n")
                 .arg(ours, Rgb(kGround), Rgb(kLine), Rgb(kCaption), px(3), px(12), px(2),
                      Rgb(kPanel), Rgb(kGlow));
    return sheet;
}

}  // namespace look

namespace {

// A round badge in the palette with a sign in it: the message boxes' icons.
QPixmap MessageBadge(int side, const QColor& color, const QString& sign) {
    QPixmap picture(side, side);
    // A new pixmap's content is undefined, so it is cleared before the antialiased edge is blended
    // onto it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The floor keeps the ring visible in small icons: 16 / 14 is about 1.1 and becomes 1.5, while
    // a side of 64 gets about 4.6.
    const double pen = std::max(1.5, side / 14.0);
    painter.setPen(QPen(color, pen));
    painter.setBrush(look::kPanel);
    // The stroke is centred on the outline and reaches half a pen beyond it, so an inset of one
    // pen keeps the ring inside the picture.
    painter.drawEllipse(QRectF(pen, pen, side - 2 * pen, side - 2 * pen));
    // A side of 16 gives a 10 pixel sign, 64 gives 40. The minimum of 1 avoids a zero pixel size,
    // which QFont rejects.
    QFont font = look::Font(std::max(1, side * 5 / 8), true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, sign);
    return picture;
}

QIcon MessageIcon(const QColor& color, const QString& sign) {
    QIcon icon;
    // QIcon shrinks pixmaps but does not enlarge them, so the large sides serve scaled message
    // boxes and the small ones keep a sharp sign.
    for (const int side : {16, 32, 48, 64, 96, 128}) {
        icon.addPixmap(MessageBadge(side, color, sign));
    }
    return icon;
}

}  // namespace

// The proxy takes ownership of the base style. An unknown name makes the factory return null, and
// the proxy then falls back to the default style.
ProgramStyle::ProgramStyle(const QString& baseName, double scale)
    : QProxyStyle(QStyleFactory::create(baseName)), scale_(scale) {}

// Only the listed metrics grow: a base of 16 at scale 1.25 becomes 20. The others pass through
// unchanged.
int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
        case PM_MessageBoxIconSize:
        case PM_ButtonIconSize:
        case PM_SmallIconSize:
            return static_cast<int>(std::lround(base * scale_));
        default:
            return base;
    }
}

// Replaces the four message box icons; other icons come from the base style.
QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    switch (icon) {
        case SP_MessageBoxInformation:
            return MessageIcon(look::kCaption, QStringLiteral("i"));
        case SP_MessageBoxQuestion:
            return MessageIcon(look::kCaption, QStringLiteral("?"));
        case SP_MessageBoxWarning:
            return MessageIcon(look::kGlow, QStringLiteral("!"));
        case SP_MessageBoxCritical:
            return MessageIcon(look::kBad, QStringLiteral("×"));
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
    }
}

}  // namespace velmora::app
