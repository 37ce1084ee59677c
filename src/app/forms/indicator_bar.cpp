#include "app/forms/indicator_bar.h"

#include <QCoreApplication>
#include <QRect>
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

// How the toggle at a place of the bar looks; which indicator stands there
// is the table's barPlace.
struct IndicatorPlace {
    const char* role;   // object name after "indicator."
    const char* image;  // bitmap stem: "C" unchecked, "H" checked
    bool lowered;       // two pixels lower on the staggered row
    const char* description;
};

constexpr std::array<IndicatorPlace, IndicatorBar::kCount> kPlaces{{
    {"candles", "CANDLE", false,
     QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the candles and the price labels")},
    {"shortAverage", "IDOS", false,
     QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the 13-week moving average")},
    {"longAverage", "IDOL", false,
     QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the 26-week moving average")},
    {"ichimoku", "FSPAN", true,
     QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the Ichimoku cloud")},
    {"volumeRatio", "VR", false,
     QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the volume ratio")},
    {"rsi", "RSI", false,
     QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the relative strength index")},
    {"psychoLine", "PSYCHO", true,
     QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the psychological line")},
    {"stochastics", "SK", true,
     QT_TRANSLATE_NOOP("IndicatorToggles", "Shows or hides the slow stochastics")},
}};

// Each place looks like the row the table puts there.
static_assert([] {
    for (std::size_t i = 0; i < IndicatorBar::kCount; ++i) {
        if (market::IndicatorAtBarPlace(i).key != kPlaces[i].role) {
            return false;
        }
    }
    return true;
}());
static_assert(IndicatorBar::kCount == market::kIndicators.size());

constexpr int kTop = 8;
constexpr int kFirstLeft = 16;
constexpr int kPlaceWidth = 56;

}  // namespace

IndicatorBar::IndicatorBar(QWidget* parent, Row row, std::function<void()> changed) {
    for (std::size_t i = 0; i < kCount; ++i) {
        const IndicatorPlace& place = kPlaces[i];
        const int top = kTop + (row == Row::Staggered && place.lowered ? 2 : 0);
        const QByteArray name = QByteArray("indicator.") + place.role;
        const int left = kFirstLeft + kPlaceWidth * static_cast<int>(i);
        toggles_[i] = MakeImageToggle(parent, name.constData(), {left, top, 57, 25});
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
        DescribeControl(
            toggles_[i],
            QCoreApplication::translate(kContext, market::IndicatorAtBarPlace(i).fullCaption),
            QCoreApplication::translate(kContext, kPlaces[i].description), QString::number(i + 1));
    }
}

market::IndicatorToggles IndicatorBar::Checked() const {
    market::IndicatorToggles checked;
    for (const market::IndicatorRow& row : market::kIndicators) {
        checked.*row.toggle = toggles_[row.barPlace]->Checked();
    }
    return checked;
}

void IndicatorBar::Check(const market::IndicatorToggles& shown) {
    for (const market::IndicatorRow& row : market::kIndicators) {
        toggles_[row.barPlace]->SetChecked(shown.*row.toggle);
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
