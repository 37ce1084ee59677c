#include "app/forms/indicator_bar.h"

#include <QCoreApplication>
#include <QRect>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/forms/form_controls.h"
#include "app/forms/form_events.h"
#include "app/forms/key_bindings.h"
#include "controls/image_toggle.h"
#include "market/indicator_table.h"

namespace velmora::app {
namespace {

using controls::ImageToggle;

struct IndicatorPlace {
    const char* role;   // object name after "indicator."
    const char* image;  // bitmap stem: "C" unchecked, "H" checked
    int left;
    bool lowered;  // two pixels lower on the staggered row
    const char* description;
};

constexpr std::array<IndicatorPlace, IndicatorBar::kCount> kPlaces{{
    {"candles", "CANDLE", 16, false,
     QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the candles and the price labels")},
    {"shortAverage", "IDOS", 72, false,
     QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the 13-week moving average")},
    {"longAverage", "IDOL", 128, false,
     QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the 26-week moving average")},
    {"ichimoku", "FSPAN", 184, true,
     QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the Ichimoku cloud")},
    {"volumeRatio", "VR", 240, false,
     QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the volume ratio")},
    {"rsi", "RSI", 296, false,
     QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the relative strength index")},
    {"psychoLine", "PSYCHO", 352, true,
     QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the psychological line")},
    {"stochastics", "SK", 408, true,
     QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the slow stochastics")},
}};

// Every toggle stands for a row of the indicator table.
static_assert(std::ranges::all_of(kPlaces, [](const IndicatorPlace& place) {
    return market::IndicatorWithKey(place.role).key == place.role;
}));

constexpr int kTop = 8;

}  // namespace

IndicatorBar::IndicatorBar(QWidget* parent, Row row, std::function<void()> changed) {
    for (std::size_t i = 0; i < kCount; ++i) {
        const IndicatorPlace& place = kPlaces[i];
        const int top = kTop + (row == Row::Staggered && place.lowered ? 2 : 0);
        const QByteArray name = QByteArray("indicator.") + place.role;
        toggles_[i] = MakeImageToggle(parent, name.constData(), {place.left, top, 57, 25});
        Bind(toggles_[i], &ImageToggle::clicked, parent, changed);
    }
}

void IndicatorBar::LoadImages() {
    for (std::size_t i = 0; i < kCount; ++i) {
        const QString stem = QString::fromLatin1(kPlaces[i].image);
        toggles_[i]->SetUncheckedImage(QStringLiteral("C") + stem);
        toggles_[i]->SetCheckedImage(QStringLiteral("H") + stem);
    }
}

void IndicatorBar::Retranslate() {
    static constexpr const char* kContext = "IndicatorToggles";
    for (std::size_t i = 0; i < kCount; ++i) {
        DescribeControl(toggles_[i],
                        QCoreApplication::translate(
                            kContext, market::IndicatorWithKey(kPlaces[i].role).fullCaption),
                        QCoreApplication::translate(kContext, kPlaces[i].description),
                        QString::number(i + 1));
    }
}

market::IndicatorToggles IndicatorBar::Checked() const {
    const auto on = [this](std::size_t i) { return toggles_[i]->Checked(); };
    return {.candles = on(0),
            .shortAverage = on(1),
            .longAverage = on(2),
            .ichimoku = on(3),
            .psychoLine = on(6),
            .volumeRatio = on(4),
            .rsi = on(5),
            .stochastics = on(7)};
}

void IndicatorBar::Check(const market::IndicatorToggles& shown) {
    const std::array<bool, kCount> checked{shown.candles,    shown.shortAverage, shown.longAverage,
                                           shown.ichimoku,   shown.volumeRatio,  shown.rsi,
                                           shown.psychoLine, shown.stochastics};
    for (std::size_t i = 0; i < kCount; ++i) {
        toggles_[i]->SetChecked(checked[i]);
    }
}

void IndicatorBar::SetEnabled(bool enabled) {
    for (ImageToggle* toggle : toggles_) {
        toggle->setEnabled(enabled);
    }
}

void IndicatorBar::Press(std::size_t index) {
    if (toggles_[index]->isEnabled()) {
        toggles_[index]->Activate();
    }
}

void IndicatorBar::BindKeys(QWidget* screen) {
    std::vector<KeyBinding> keys;
    for (std::size_t index = 0; index < kCount; ++index) {
        keys.push_back(
            {QKeySequence(Qt::Key_1 + static_cast<int>(index)), [this, index] { Press(index); }});
    }
    app::BindKeys(screen, keys);
}

}  // namespace velmora::app
