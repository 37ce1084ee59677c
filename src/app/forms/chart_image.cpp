/*
 * Copies a bitmap's pixels row by row into a new QImage, which shares no memory with the bitmap.
 */
#include "app/forms/chart_image.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace velmora::app {

QImage ChartImage(const draw::Bitmap& bitmap) {
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    // A bitmap with no width or height, or a failed allocation, gives a null image.
    if (image.isNull()) {
        return image;
    }
    // Format_RGB32 words are 0xFFRRGGBB, the bitmap's own pixel layout.
    const std::vector<std::uint32_t> pixels = bitmap.ToArgb();
    // Four bytes a pixel: a width of 600 copies 2400 bytes a row.
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width()) * sizeof(std::uint32_t);
    for (int y = 0; y < bitmap.height(); ++y) {
        std::memcpy(image.scanLine(y), pixels.data() + static_cast<std::size_t>(y) * bitmap.width(),
                    rowBytes);
    }
    return image;
}

}  // namespace velmora::app
