#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "history/breakdowns.h"

namespace velmora::app {

// "Where you are good" as a table of our own drawing: a section per way of
// splitting the answers, a row per group with its answers, return per coin
// and chance's band, and a small bar that puts the return beside the band.
// Every text is laid out at its full width for the font in use, and the
// table asks for that room, so no name or figure is ever cut short.
class BreakdownTable final : public QWidget {
    Q_OBJECT

  public:
    explicit BreakdownTable(QWidget* parent);

    // Shows the breakdowns, with headings in the language in use.
    void Show(const std::vector<history::Breakdown>& breakdowns);
    // Sizes the text for the screen's scale (1 at 100%).
    void SetScale(double scale);

    // One text where it is drawn, for painting and for tests to read back.
    struct Cell {
        QString text;
        QRect box;
        int row = 0;  // the line of the table, 0 for the column headings
        bool heading = false;
        QColor colour;
        Qt::Alignment align = Qt::AlignLeft;
    };
    const std::vector<Cell>& Cells() const { return cells_; }

    QSize sizeHint() const override { return natural_; }
    QSize minimumSizeHint() const override { return natural_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // One group's line, or a section's heading (name only).
    struct Line {
        QString name;
        bool heading = false;
        int answers = 0;
        std::optional<double> value;
        std::optional<history::ChanceBand> band;
    };
    // The bar of one line: the band's span, chance's centre and the return.
    struct Bar {
        QRectF band;
        double expected = 0;
        QRectF value;
    };
    void Lay();

    std::vector<Line> lines_;
    std::vector<Cell> cells_;
    std::vector<Bar> bars_;
    QSize natural_{0, 0};
    double scale_ = 1;
};

}  // namespace velmora::app
