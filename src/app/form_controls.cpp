/*
 * Builds and dresses the small controls that several screens share, so they look and behave alike,
 * and moves the eight indicator switches between toggles and chart settings. Each builder returns
 * a raw pointer to a control that its parent widget deletes. The toggle helpers match by position
 * alone, and two different orders are in use: one for reading and ticking, another for describing.
 */
#include "app/form_controls.h"

#include <QCoreApplication>
#include <utility>

#include "app/key_bindings.h"
#include "app/screen_fonts.h"
#include "controls/click_label.h"
#include "controls/image_button.h"
#include "controls/image_toggle.h"

namespace velmora::app {

using controls::ClickLabel;
using controls::ImageButton;
using controls::ImageToggle;

ClickLabel* HiddenLabel(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* label = new ClickLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(place);
    label->setFont(ScreenFont(17));
    label->hide();
    return label;
}

ImageButton* MakeImageButton(QWidget* parent, const char* name, QRect place) {
    auto* button = new ImageButton(parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(place);
    button->SetTransparent(true);
    return button;
}

ImageToggle* MakeImageToggle(QWidget* parent, const char* name, QRect place) {
    auto* toggle = new ImageToggle(parent);
    toggle->setObjectName(QString::fromUtf8(name));
    toggle->setGeometry(place);
    toggle->SetTransparent(true);
    return toggle;
}

void SetScreenButtonImages(ImageButton* button, const QString& stem) {
    button->SetNormalImage(QStringLiteral("C") + stem);
    button->SetHoverImage(QStringLiteral("H") + stem);
    button->SetPressedImage(QStringLiteral("H") + stem);
}

// The braces pair toggle and field by position, so reordering the struct's fields would still
// compile and switch the wrong indicators.
chart::IndicatorToggles ToggledIndicators(const std::array<const ImageToggle*, 8>& toggles) {
    return {toggles[0]->Checked(), toggles[1]->Checked(), toggles[2]->Checked(),
            toggles[3]->Checked(), toggles[4]->Checked(), toggles[5]->Checked(),
            toggles[6]->Checked(), toggles[7]->Checked()};
}

void CheckIndicators(const std::array<ImageToggle*, 8>& toggles,
                     const chart::IndicatorToggles& shown) {
    // The inverse of ToggledIndicators, with the fields named: index 4 is the psychological line,
    // 5 the volume ratio and 6 the RSI. Both lists must keep the same order, or a round trip would
    // swap indicators.
    const std::array<bool, 8> checked{shown.candles,  shown.shortAverage, shown.longAverage,
                                      shown.ichimoku, shown.psychoLine,   shown.volumeRatio,
                                      shown.rsi,      shown.stochastics};
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        toggles[i]->SetChecked(checked[i]);
    }
}

ClickLabel* HelpMark(QWidget* parent, QPoint at) {
    auto* label = new ClickLabel(QStringLiteral("？"), parent);
    label->setObjectName(QStringLiteral("labHelp"));
    label->setGeometry(QRect(at, QSize(25, 24)));
    QFont font = ScreenFont(24);
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// Takes the toggles in screen order, which differs from the other two functions at indexes 4 to 6:
// here 4 is the volume ratio, 5 the RSI and 6 the psychological line. An array made for
// CheckIndicators would give those three the wrong texts and keys.
void DescribeIndicatorToggles(const std::array<controls::ImageToggle*, 8>& toggles) {
    static constexpr const char* kContext = "IndicatorToggles";
    // QT_TRANSLATE_NOOP only marks the literals for extraction and leaves them untranslated, so
    // the table can be constexpr. Its context must equal kContext, or the lookup below finds no
    // translation.
    static constexpr std::array<std::pair<const char*, const char*>, 8> kTexts{{
        {QT_TRANSLATE_NOOP("IndicatorToggles", "Candles"),
         QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the candles and the price labels")},
        {QT_TRANSLATE_NOOP("IndicatorToggles", "Short average"),
         QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the 13-week moving average")},
        {QT_TRANSLATE_NOOP("IndicatorToggles", "Long average"),
         QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the 26-week moving average")},
        {QT_TRANSLATE_NOOP("IndicatorToggles", "Ichimoku"),
         QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the Ichimoku cloud")},
        {QT_TRANSLATE_NOOP("IndicatorToggles", "Volume ratio"),
         QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the volume ratio")},
        {QT_TRANSLATE_NOOP("IndicatorToggles", "RSI"),
         QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the relative strength index")},
        {QT_TRANSLATE_NOOP("IndicatorToggles", "Psychological line"),
         QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the psychological line")},
        {QT_TRANSLATE_NOOP("IndicatorToggles", "Stochastics"),
         QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the slow stochastics")},
    }};
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        // Translated at each call, so the translator has to be installed by then. Keys count from
        // 1: index 0 gets key 1 and index 7 gets key 8.
        DescribeControl(toggles[i], QCoreApplication::translate(kContext, kTexts[i].first),
                        QCoreApplication::translate(kContext, kTexts[i].second),
                        QString::number(i + 1));
    }
}

}  // namespace velmora::app
