/*
 * Builds a row of image toggles from the indicator table and translates between their ticks and
 * the table's rows. The constructor fills rows_ and toggles_ in step, so that toggles_[i] shows
 * table row rows_[i], and the other methods rely on the two keeping the same length and order.
 * Images and captions are set by separate calls, which can be repeated without rebuilding the
 * toggles.
 */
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

// The rows a bar shows, left to right.
std::vector<std::size_t> RowsOf(IndicatorBar::Row row) {
    std::vector<std::size_t> rows;
    for (std::size_t place = 0; place < market::kClassicBarPlaces; ++place) {
        // The dereference needs a table row for each place below kClassicBarPlaces; a gap there
        // would leave nothing to read.
        rows.push_back(*market::IndicatorAtBarPlace(place));
    }
    if (row == IndicatorBar::Row::Level) {
        for (std::size_t i = 0; i < market::kIndicators.size(); ++i) {
            if (!market::kIndicators[i].bar) {
                rows.push_back(i);
            }
        }
    }
    return rows;
}

constexpr int kTop = 8;
constexpr int kFirstLeft = 16;
constexpr int kPlaceWidth = 56;

}  // namespace

IndicatorBar::IndicatorBar(QWidget* parent, Row row, std::function<void()> changed)
    : rows_(RowsOf(row)) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const market::IndicatorRow& indicator = market::kIndicators[rows_[i]];
        const bool lowered = row == Row::Staggered && indicator.bar && indicator.bar->lowered;
        const int top = kTop + (lowered ? 2 : 0);
        const QByteArray name =
            QByteArray("indicator.") +
            QByteArray(indicator.key.data(), static_cast<qsizetype>(indicator.key.size()));
        // Places are 56 apart but a toggle is 57 wide, so neighbours share one pixel column: the
        // first covers 16 to 72, the second starts at 72.
        const int left = kFirstLeft + kPlaceWidth * static_cast<int>(i);
        toggles_.push_back(MakeImageToggle(parent, name.constData(), {left, top, 57, 25}));
        Bind(toggles_.back(), &ImageToggle::clicked, parent, changed);
    }
}

void IndicatorBar::LoadImages() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const QString stem = QString::fromLatin1(market::kIndicators[rows_[i]].image);
        toggles_[i]->SetUncheckedImage(QStringLiteral("C") + stem);
        toggles_[i]->SetCheckedImage(QStringLiteral("H") + stem);
    }
}

void IndicatorBar::Retranslate() {
    static constexpr const char* kContext = "IndicatorToggles";
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const market::IndicatorRow& indicator = market::kIndicators[rows_[i]];
        DescribeControl(toggles_[i], QCoreApplication::translate(kContext, indicator.fullCaption),
                        QCoreApplication::translate(kContext, indicator.description),
                        QString::number(i + 1));
    }
}

market::IndicatorToggles IndicatorBar::Checked() const {
    market::IndicatorToggles checked = market::IndicatorToggles::None();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        checked.Set(rows_[i], toggles_[i]->Checked());
    }
    return checked;
}

// Goes through the bar's own rows only, so a tick for a row the bar lacks is dropped and Checked
// reports it off afterwards.
void IndicatorBar::Check(const market::IndicatorToggles& shown) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        toggles_[i]->SetChecked(shown[rows_[i]]);
    }
}

void IndicatorBar::SetEnabled(bool enabled) {
    for (ImageToggle* toggle : toggles_) {
        toggle->setEnabled(enabled);
    }
}

void IndicatorBar::Press(std::size_t place) {
    // A key can reach this while the toggle is out of use, so the check is made here. place must
    // be below the number of toggles.
    if (toggles_[place]->isEnabled()) {
        toggles_[place]->Activate();
    }
}

void IndicatorBar::BindKeys(QWidget* screen) {
    std::vector<KeyBinding> keys;
    // Digit keys 1 to 9; a tenth toggle has no key.
    for (std::size_t index = 0; index < toggles_.size() && index < 9; ++index) {
        // Each handler keeps its own index, so key 4 presses toggles_[3], and also keeps this, so
        // the bar must stay where it is while the shortcuts live.
        keys.push_back(
            {QKeySequence(Qt::Key_1 + static_cast<int>(index)), [this, index] { Press(index); }});
    }
    app::BindKeys(screen, keys);
}

}  // namespace velmora::app
