/*
 * Stores a picture as one-byte indices into a colour table that each bitmap owns, translating
 * colours on the way in and out. Writing goes through IndexOf, which may append to the table, and
 * reading looks the index up again. Entries are not removed or reordered here, so stored indices
 * keep their colour while the table grows.
 */
#include "draw/bitmap.h"

#include <algorithm>
#include <array>

namespace velmora::draw {
namespace {

// The colour table a bitmap starts with; white first, so index 0 is blank.
constexpr std::array kStartColors{palette::white, palette::black, palette::blue,   palette::red,
                                  palette::green, palette::aqua,  palette::silver, palette::maroon,
                                  palette::olive, palette::teal,  palette::yellow, palette::gray};

// Squared distance in RGB space; the root is not needed because only the order counts. The largest
// value, 3 * 255 * 255 = 195075, fits an int.
int Distance(Color a, Color b) {
    const int dr = a.red() - b.red();
    const int dg = a.green() - b.green();
    const int db = a.blue() - b.blue();
    return dr * dr + dg * dg + db * db;
}

}  // namespace

Bitmap::Bitmap() : colors_(kStartColors.begin(), kStartColors.end()) {}

Bitmap::Bitmap(int width, int height) : Bitmap() {
    SetSize(width, height);
}

void Bitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) {
        return;
    }
    const std::uint8_t white = IndexOf(palette::white);
    std::vector<std::uint8_t> resized(static_cast<std::size_t>(width) * height, white);
    const int keepWidth = std::min(width, width_);
    const int keepHeight = std::min(height, height_);
    for (int y = 0; y < keepHeight; ++y) {
        // Rows are copied one by one because the stride changes. width_ is still the old stride
        // here, so the members are updated only after the loop.
        std::copy_n(indices_.begin() + static_cast<std::ptrdiff_t>(y) * width_, keepWidth,
                    resized.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    indices_ = std::move(resized);
    width_ = width;
    height_ = height;
}

Color Bitmap::Pixel(int x, int y) const {
    return colors_[indices_[static_cast<std::size_t>(y) * width_ + x]];
}

void Bitmap::SetPixel(int x, int y, Color color) {
    indices_[static_cast<std::size_t>(y) * width_ + x] = IndexOf(color);
}

std::optional<std::uint8_t> Bitmap::FindIndex(Color color) const {
    const auto it = std::find(colors_.begin(), colors_.end(), color);
    if (it == colors_.end()) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(it - colors_.begin());
}

std::uint8_t Bitmap::IndexOf(Color color) {
    if (const auto index = FindIndex(color)) {
        return *index;
    }
    if (colors_.size() < kMaxColors) {
        colors_.push_back(color);
        return static_cast<std::uint8_t>(colors_.size() - 1);
    }
    // On a tie min_element returns the first entry, so the lower index wins.
    const auto nearest = std::min_element(
        colors_.begin(), colors_.end(),
        [color](Color a, Color b) { return Distance(a, color) < Distance(b, color); });
    return static_cast<std::uint8_t>(nearest - colors_.begin());
}

std::vector<std::uint32_t> Bitmap::ToArgb() const {
    std::vector<std::uint32_t> argb(indices_.size());
    std::transform(indices_.begin(), indices_.end(), argb.begin(),
                   [this](std::uint8_t index) { return colors_[index].argb; });
    return argb;
}

bool Bitmap::operator==(const Bitmap& other) const {
    if (width_ != other.width_ || height_ != other.height_) {
        return false;
    }
    // IndexOf adds only missing colours, so a table holds none twice and equal tables allow
    // comparing bare indices. Tables filled in a different order need the comparison by colour
    // below.
    if (colors_ == other.colors_) {
        return indices_ == other.indices_;
    }
    for (std::size_t i = 0; i < indices_.size(); ++i) {
        if (colors_[indices_[i]] != other.colors_[other.indices_[i]]) {
            return false;
        }
    }
    return true;
}

}  // namespace velmora::draw
