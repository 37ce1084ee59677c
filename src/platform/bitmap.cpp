/*
 * Keeps a picture as one row-after-row array of ARGB values, which resizing rebuilds and pixel
 * access indexes by y * width + x.
 */
#include "platform/bitmap.h"

#include <algorithm>

namespace velmora::platform {

Bitmap::Bitmap(int width, int height) {
    SetSize(width, height);
}

void Bitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) {
        return;
    }
    // Allocated before any member changes, so a failed allocation leaves the old picture whole.
    std::vector<std::uint32_t> resized(static_cast<std::size_t>(width) * height, clWhite.argb);
    const int keepWidth = std::min(width, width_);
    const int keepHeight = std::min(height, height_);
    for (int y = 0; y < keepHeight; ++y) {
        // Each buffer has its own row length: widening from 4 to 6 moves row 2 from index 8 to 12.
        std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, keepWidth,
                    resized.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    pixels_ = std::move(resized);
    width_ = width;
    height_ = height;
}

Color Bitmap::Pixel(int x, int y) const {
    Color c;
    c.argb = pixels_[static_cast<std::size_t>(y) * width_ + x];
    return c;
}

void Bitmap::SetPixel(int x, int y, Color color) {
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color.argb;
}

}  // namespace velmora::platform
