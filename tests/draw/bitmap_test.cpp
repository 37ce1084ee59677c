/*
 * Pins down a bitmap that keeps its colours in a table of limited size while callers read and
 * write plain colours. A colour that is set enters the table if there is room and otherwise
 * becomes the nearest entry, so reading it back may give another one. Resizing, export and
 * comparison work on the resulting picture, not on the table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "draw/bitmap.h"

namespace velmora::draw {
namespace {

TEST(BitmapTest, StartsWhiteAndKeepsItsPictureWhenResized) {
    Bitmap bitmap(3, 2);
    EXPECT_EQ(bitmap.Pixel(2, 1), palette::white);
    bitmap.SetPixel(1, 1, palette::teal);
    bitmap.SetPixel(2, 0, Color(1, 2, 3));
    bitmap.SetSize(4, 3);
    EXPECT_EQ(bitmap.Pixel(1, 1), palette::teal);
    EXPECT_EQ(bitmap.Pixel(2, 0), Color(1, 2, 3));
    EXPECT_EQ(bitmap.Pixel(3, 2), palette::white);
    bitmap.SetSize(2, 2);
    EXPECT_EQ(bitmap.Pixel(1, 1), palette::teal);
}

TEST(BitmapTest, ArgbWordsFollowTheRows) {
    Bitmap bitmap(2, 2);
    bitmap.SetPixel(1, 0, palette::red);
    bitmap.SetPixel(0, 1, palette::olive);
    // Pixel (x, y) is word y * width + x, so (0, 1) lands at index 2.
    EXPECT_EQ(bitmap.ToArgb(),
              (std::vector<std::uint32_t>{0xFFFFFFFF, 0xFFFF0000, 0xFF808000, 0xFFFFFFFF}));
}

TEST(BitmapTest, ColourTableGrowsToItsLimitThenGivesTheNearestColour) {
    Bitmap bitmap(1, 1);
    // Grey levels fill the table; most are new to it.
    for (int level = 0; level < 256; ++level) {
        const auto v = static_cast<std::uint8_t>(level);
        bitmap.IndexOf(Color(v, v, v));
    }
    EXPECT_EQ(bitmap.colorTable().size(), Bitmap::kMaxColors);
    // The table is full, so this colour can't be added and the pixel takes red, which was already
    // there.
    bitmap.SetPixel(0, 0, Color(250, 0, 5));
    EXPECT_EQ(bitmap.Pixel(0, 0), palette::red);
    EXPECT_FALSE(bitmap.FindIndex(Color(250, 0, 5)).has_value());
}

TEST(BitmapTest, EqualityComparesColoursNotTableOrder) {
    Bitmap a(2, 1);
    Bitmap b(2, 1);
    b.IndexOf(Color(9, 9, 9));  // b's table differs from a's
    a.SetPixel(0, 0, Color(7, 7, 7));
    b.SetPixel(0, 0, Color(7, 7, 7));
    EXPECT_EQ(a, b);
    b.SetPixel(1, 0, palette::black);
    EXPECT_NE(a, b);
    EXPECT_NE(Bitmap(2, 1), Bitmap(1, 2));
}

}  // namespace
}  // namespace velmora::draw
