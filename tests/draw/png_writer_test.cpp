/*
 * Writes small bitmaps as PNG files in a temporary folder, reads one back through libpng's
 * simplified API to compare it pixel by pixel, and expects a typed error when the target folder
 * does not exist.
 */
#include <gtest/gtest.h>

#include <png.h>

#include "draw/bitmap.h"
#include "draw/png_writer.h"
#include "platform/errors.h"
#include "temp_dir.h"

namespace velmora::draw {
namespace {

TEST(PngWriterTest, WritesAFileThatReadsBackPixelForPixel) {
    Bitmap bitmap(5, 3);
    bitmap.SetPixel(0, 0, palette::red);
    bitmap.SetPixel(4, 2, palette::teal);
    bitmap.SetPixel(2, 1, Color(1, 2, 3));
    testing::TempDir dir;
    const auto file = dir.path() / "chart.png";
    WritePng(bitmap, file);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, file.c_str()), 0);
    // Set after the header is read, since that call fills in the file's own format; PNG_IMAGE_SIZE
    // and the final read both depend on it.
    image.format = PNG_FORMAT_RGB;
    ASSERT_EQ(image.width, 5u);
    ASSERT_EQ(image.height, 3u);
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Rows are packed, three bytes a pixel: (4, 2) starts at 14 * 3 = 42 of 45.
            const std::size_t at = static_cast<std::size_t>(y * 5 + x) * 3;
            EXPECT_EQ(Color(rgb[at], rgb[at + 1], rgb[at + 2]), bitmap.Pixel(x, y))
                << x << "," << y;
        }
    }
}

TEST(PngWriterTest, UnwritableFolderRaisesFileWriteError) {
    testing::TempDir dir;
    EXPECT_THROW(WritePng(Bitmap(2, 2), dir.path() / "missing" / "chart.png"),
                 platform::FileWriteError);
}

}  // namespace
}  // namespace velmora::draw
