/*
 * Tests text drawing from font lookup up to pixels on a bitmap. Sizes in points become a cell
 * height in pixels, the font engine supplies glyphs with their advance, and the canvas paints each
 * text as an opaque cell of brush and ink. The checks use measured widths and counts of coloured
 * pixels rather than glyph shapes, so they don't depend on which face is installed. The last test
 * covers the scope object that puts the drawing settings back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/bitmap.h"
#include "draw/canvas.h"
#include "draw/font_engine.h"

namespace velmora::draw {
namespace {

// "あ" and "始" in Shift-JIS.
constexpr std::string_view kHiraganaA = "\x82\xA0";
constexpr std::string_view kKanjiStart = "\x8E\x6E";

// The canvas is returned by value but still draws on the bitmap passed in, so that bitmap has to
// outlive it. Brush and pen keep their defaults.
Canvas GothicCanvas(Bitmap& bitmap, int points, bool bold) {
    Canvas canvas(bitmap);
    canvas.font.name = "ＭＳ ゴシック";
    canvas.font.charset = Charset::ShiftJis;
    canvas.font.size = points;
    canvas.font.bold = bold;
    return canvas;
}

int CountColour(const Bitmap& bitmap, Color color, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            n += bitmap.Pixel(x, y) == color ? 1 : 0;
        }
    }
    return n;
}

TEST(FontEngineTest, SizesArePointsAt96DotsPerInch) {
    struct Case {
        int points;
        int pixels;
    };
    // Pixels are points * 96 / 72, rounded: 7 gives 9.33 and so 9, 9 gives exactly 12, and 16
    // gives 21.33 and so 21.
    for (const Case c : {Case{7, 9}, Case{9, 12}, Case{16, 21}}) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(PointsToPixels(c.points), c.pixels);
        Bitmap bitmap(10, 10);
        Canvas canvas = GothicCanvas(bitmap, c.points, true);
        EXPECT_EQ(canvas.TextHeight(kHiraganaA), c.pixels);
    }
}

TEST(FontEngineTest, GothicNameResolvesToAFaceWithJapaneseGlyphs) {
    FontEngine& engine = FontEngine::Shared();
    EXPECT_FALSE(engine.FileFor("ＭＳ ゴシック").empty());
    SizedFont& font = engine.Get("ＭＳ ゴシック", 9, false);
    // A face without kana would give the replacement mark for both.
    const Glyph& kana = font.GlyphFor(U'あ');
    // A private-use code point, for which a face normally has no glyph. The kana reference is
    // still read after this call, so looking up a second glyph must not move or drop the first.
    const Glyph& missing = font.GlyphFor(U'\U0010FFFD');
    EXPECT_GT(kana.width, 0);
    EXPECT_NE(kana.mask, missing.mask);
    // A gothic cell: full-width characters are as wide as the cell is high,
    // half-width ones half of that, rounded up.
    EXPECT_EQ(kana.advance, 12);
    EXPECT_EQ(font.GlyphFor(U'0').advance, 6);
}

TEST(CanvasTextTest, TextIsOpaqueWithinItsCell) {
    Bitmap bitmap(80, 20);
    Canvas canvas(bitmap);
    canvas.brush.color = palette::blue;
    canvas.FillRect(0, 0, 80, 20);
    // The assignment replaces the brush as well as the font, so the blue has to be changed to
    // white after it and not before.
    canvas = GothicCanvas(bitmap, 7, true);
    canvas.brush.color = palette::white;
    canvas.font.color = palette::black;
    const int width = canvas.TextWidth("+30%");
    const int height = canvas.TextHeight("+30%");
    canvas.DrawText(10, 5, "+30%");

    // Inside the cell: only the brush and the ink; around it: untouched.
    const int cell = width * height;
    const int white = CountColour(bitmap, palette::white, 10, 5, 10 + width, 5 + height);
    const int black = CountColour(bitmap, palette::black, 10, 5, 10 + width, 5 + height);
    EXPECT_GT(black, 10);
    EXPECT_GT(white, black);
    // The two counts add up to the whole cell only if no blended shades occur, so this also rules
    // out smoothed glyph edges.
    EXPECT_EQ(white + black, cell);
    EXPECT_EQ(CountColour(bitmap, palette::blue, 0, 0, 80, 20), 80 * 20 - cell);
    // The 7-point cell is 9 pixels high, half of that rounded up is 5, and bold adds 1, so four
    // characters take 4 * 6 = 24 pixels.
    EXPECT_EQ(width, 4 * 6);
}

TEST(CanvasTextTest, BoldAddsOnePixelPerCharacterAndMoreInk) {
    Bitmap bitmap(100, 30);
    Canvas regular = GothicCanvas(bitmap, 7, false);
    Canvas bold = GothicCanvas(bitmap, 7, true);
    EXPECT_EQ(bold.TextWidth("12345678"), regular.TextWidth("12345678") + 8);
    regular.DrawText(0, 0, "12345678");
    // The 7-point text is 9 rows high, so starting at row 15 keeps it apart from the regular text
    // and the two halves can be counted separately.
    bold.DrawText(0, 15, "12345678");
    EXPECT_GT(CountColour(bitmap, palette::black, 0, 15, 100, 30),
              CountColour(bitmap, palette::black, 0, 0, 100, 15));
}

TEST(CanvasTextTest, ShiftJisBytesDecodeAndInvalidOnesShowAMark) {
    Bitmap bitmap(200, 20);
    Canvas canvas = GothicCanvas(bitmap, 9, true);
    // Full-width kanji take a full cell, so the two texts are equally wide.
    EXPECT_EQ(canvas.TextWidth(kKanjiStart), canvas.TextWidth(kHiraganaA));
    // A 12-pixel cell plus the one pixel that bold adds.
    EXPECT_EQ(canvas.TextWidth(kKanjiStart), 13);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Broken input has to leave something visible, not vanish or throw. The second literal is
    // split in two because the letters a and b are hex digits and would otherwise become part of
    // the escape before them.
    const std::vector<Case> cases{
        {"lead byte at the end", "12\x82"},
        {"lead byte with a bad trail byte",
         "\x82\x20"
         "ab"},
        {"bytes no character uses", "\xFF\xFD"},
        {"a lone trail byte range", "\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap page(200, 20);
        Canvas writer = GothicCanvas(page, 9, true);
        writer.DrawText(0, 0, c.bytes);
        EXPECT_GT(writer.TextWidth(c.bytes), 0);
        EXPECT_GT(CountColour(page, palette::black, 0, 0, 200, 20), 0);
    }
}

TEST(CanvasTextTest, TextClipsAtTheBitmapEdges) {
    Bitmap bitmap(20, 6);
    Canvas canvas = GothicCanvas(bitmap, 16, true);
    canvas.brush.color = palette::yellow;
    // At 21 pixels high the text sticks out at the left, top and bottom here, and at the right and
    // bottom in the next call.
    canvas.DrawText(-5, -8, "Game Over");
    canvas.DrawText(15, 3, "Game Over");
    EXPECT_GT(CountColour(bitmap, palette::yellow, 0, 0, 20, 6), 0);
}

TEST(SavedCanvasStateTest, PutsBackPenBrushAndFontButNotThePenPosition) {
    Bitmap bitmap(20, 20);
    Canvas canvas = GothicCanvas(bitmap, 7, true);
    canvas.pen = {palette::red, PenStyle::Dot};
    canvas.brush.color = palette::yellow;
    canvas.font.color = palette::blue;
    {
        // The settings are put back when this object leaves the block. Each one changed below gets
        // a value different from the one before, so a setting that isn't restored would show.
        const SavedCanvasState saved(canvas);
        canvas.pen = {palette::green, PenStyle::Solid};
        canvas.brush.color = palette::white;
        canvas.font.size = 9;
        canvas.font.bold = false;
        canvas.font.name = "other";
        canvas.font.charset = Charset::Default;
        canvas.font.color = palette::black;
        canvas.MovePen(5, 6);
    }
    EXPECT_EQ(canvas.pen.color, palette::red);
    EXPECT_EQ(canvas.pen.style, PenStyle::Dot);
    EXPECT_EQ(canvas.brush.color, palette::yellow);
    EXPECT_EQ(canvas.font.name, "ＭＳ ゴシック");
    EXPECT_EQ(canvas.font.size, 7);
    EXPECT_TRUE(canvas.font.bold);
    EXPECT_EQ(canvas.font.charset, Charset::ShiftJis);
    EXPECT_EQ(canvas.font.color, palette::blue);
    // Drawing is not undone: the pen stays where the step left it.
    EXPECT_EQ(canvas.PenX(), 5);
    EXPECT_EQ(canvas.PenY(), 6);
}

}  // namespace
}  // namespace velmora::draw
