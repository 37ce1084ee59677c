#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velmora::draw {

// An opaque RGB colour. The value is 0xFFRRGGBB, the layout of a 32-bit
// screen pixel, so a finished bitmap can be shown without conversion.
struct Color {
    std::uint32_t argb = 0xFF000000u;

    constexpr Color() = default;
    constexpr Color(std::uint8_t r, std::uint8_t g, std::uint8_t b)
        : argb(0xFF000000u | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b) {}

    constexpr std::uint8_t red() const { return static_cast<std::uint8_t>(argb >> 16); }
    constexpr std::uint8_t green() const { return static_cast<std::uint8_t>(argb >> 8); }
    constexpr std::uint8_t blue() const { return static_cast<std::uint8_t>(argb); }

    constexpr bool operator==(const Color&) const = default;
};

// The colour constants the chart uses, with their RGB values.
namespace palette {
inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color red{255, 0, 0};
inline constexpr Color green{0, 128, 0};
inline constexpr Color aqua{0, 255, 255};
inline constexpr Color silver{192, 192, 192};
inline constexpr Color maroon{128, 0, 0};
inline constexpr Color olive{128, 128, 0};
inline constexpr Color teal{0, 128, 128};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color gray{128, 128, 128};
}  // namespace palette

// A rectangle of pixels, rows from the top, and a value type: copying a bitmap
// copies its picture (as the game screen hands its chart to the window). Pixels are 8-bit
// indices into a colour table that starts with the chart's colours; a
// 510 x 360 page then fits the processor's cache, which makes clearing and
// filling it several times faster than with 32-bit pixels. Colours are looked
// up once per drawing call, so code that draws never sees the indices.
class Bitmap {
  public:
    static constexpr std::size_t kMaxColors = 256;

    Bitmap();
    // A width x height picture filled with white.
    Bitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Changes the size; pixels inside both sizes keep their colour, new ones
    // are white.
    void SetSize(int width, int height);

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Pixel access; x, y must lie inside the bitmap.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    // The index of color in the colour table, added when it is new. Once the
    // table holds kMaxColors colours, a new one gets the nearest entry.
    std::uint8_t IndexOf(Color color);
    // The index of color if the table holds it.
    std::optional<std::uint8_t> FindIndex(Color color) const;

    // The pixels as indices, row after row, width() per row.
    std::span<const std::uint8_t> indices() const { return indices_; }
    std::span<std::uint8_t> indices() { return indices_; }
    std::span<const Color> colorTable() const { return colors_; }

    // The pixels as 0xFFRRGGBB words, row after row, for showing on screen.
    std::vector<std::uint32_t> ToArgb() const;

    // Same size and the same colour at every pixel.
    bool operator==(const Bitmap& other) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> indices_;
    std::vector<Color> colors_;
};

}  // namespace velmora::draw
