#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "draw/bitmap.h"

namespace velmora::draw {

enum class PenStyle { Solid, Dot };

// Character sets a font can be asked for. ShiftJis makes DrawText read its
// bytes as CP932; Default reads them as UTF-8.
enum class Charset { Default = 1, ShiftJis = 128 };

struct Pen {
    Color color = palette::black;
    PenStyle style = PenStyle::Solid;  // Dot: every other pixel, starting with one painted
};

struct Brush {
    Color color = palette::white;
};

// What DrawText writes with. size is in points at 96 dots per inch.
struct Font {
    std::string name = "ＭＳ ゴシック";
    int size = 8;
    bool bold = false;
    Color color = palette::black;
    Charset charset = Charset::Default;
};

// Draws on a Bitmap with the pixel rules the chart was laid out for. Where
// they differ from a Qt painter:
//  - DrawLineTo paints every pixel of the segment except its end point, which
//    becomes the new pen position; a chain of DrawLineTo calls paints each joint
//    once. A 1-pixel Qt line paints both ends.
//  - Rectangle and FillRect cover x1 <= x < x2 and y1 <= y < y2: the right and
//    bottom edges are excluded (Qt's QRect(x, y, w, h) includes them in its
//    outline). Rectangle outlines that area with the pen and fills the inside
//    with the brush.
//  - DrawText is opaque: the whole text cell is filled with the brush colour.
//  - Nothing is anti-aliased; text is monochrome.
// Coordinates outside the bitmap are fine: everything is clipped, lines before
// they are rasterised, so a far-off point costs no more than a near one.
// A canvas holds a reference to its bitmap and starts with a black solid pen,
// a white brush and the default Font.
class Canvas {
  public:
    explicit Canvas(Bitmap& bitmap) : bitmap_(&bitmap) {}

    Bitmap& bitmap() const { return *bitmap_; }

    // Set freely between drawing calls.
    Pen pen;
    Brush brush;
    Font font;

    // Moves the pen to (x1, y1) and draws to (x2, y2) as DrawLineTo does.
    void DrawLine(int x1, int y1, int x2, int y2);
    void MovePen(int x, int y);
    void DrawLineTo(int x, int y);
    int PenX() const { return penX_; }
    int PenY() const { return penY_; }

    // Outline with the pen, inside with the brush; right and bottom excluded.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Brush colour over x1 <= x < x2, y1 <= y < y2.
    void FillRect(int x1, int y1, int x2, int y2);
    // Surface fill: repaints with the brush the 4-connected area of pixels of
    // colour surface that contains (x, y). Nothing happens when (x, y) lies
    // outside the bitmap or does not have that colour.
    void FloodFillSurface(int x, int y, Color surface);

    // Writes text with the top-left corner of its cell at (x, y), on a cell
    // filled with the brush colour. Bytes that do not decode in the font's
    // character set show a replacement mark.
    void DrawText(int x, int y, std::string_view text);
    int TextHeight(std::string_view text);
    int TextWidth(std::string_view text);

  private:
    Bitmap* bitmap_;
    int penX_ = 0;
    int penY_ = 0;
    int dotPhase_ = 0;
};

// Puts back a canvas's pen, brush and font when it goes out of scope, so a
// drawing step can set them freely without its callers depending on what it
// left behind:
//
//   const SavedCanvasState saved(canvas);
//   canvas.font.size = 9;
class SavedCanvasState {
  public:
    explicit SavedCanvasState(Canvas& canvas)
        : canvas_(canvas), pen_(canvas.pen), brush_(canvas.brush), font_(canvas.font) {}
    SavedCanvasState(const SavedCanvasState&) = delete;
    SavedCanvasState& operator=(const SavedCanvasState&) = delete;
    ~SavedCanvasState() {
        canvas_.pen = pen_;
        canvas_.brush = brush_;
        canvas_.font = std::move(font_);
    }

  private:
    Canvas& canvas_;
    Pen pen_;
    Brush brush_;
    Font font_;
};

}  // namespace velmora::draw
