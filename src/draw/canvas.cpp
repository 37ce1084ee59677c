/*
 * Draws lines, rectangles, flood fills and text into a bitmap by writing colour table indices
 * straight into its pixels. Drawing is clipped to the bitmap, so coordinates may lie outside it.
 * Rectangle is composed of FillRect and DrawLineTo, and DrawText lays its background with FillRect
 * before the glyphs. Lines start at a pen position that each DrawLineTo moves on, and the text
 * methods hold the shared font engine's mutex while they use its fonts.
 */
#include "draw/canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "draw/font_engine.h"
#include "platform/text_decoding.h"

namespace velmora::draw {
namespace {

// Offset of the minor axis after i steps along the major one: the nearest
// whole pixel to i * minor / major, a half rounding away from the start.
// Coordinates span up to 2^33 pixels, so the products need 128 bits.
__extension__ typedef __int128 Wide;

std::int64_t MinorOffset(std::int64_t i, std::int64_t major, std::int64_t minor) {
    // Neither i nor minor exceeds major, so below 2^30 the product 2 * i * minor stays within 2^61
    // and 64 bits are enough. Adding major before dividing rounds to nearest: with major 4 and
    // minor 2, steps 1, 2 and 3 give 1, 1 and 2.
    if (major < (std::int64_t{1} << 30)) {
        return (2 * i * minor + major) / (2 * major);
    }
    return static_cast<std::int64_t>((2 * Wide{i} * minor + major) / (2 * Wide{major}));
}

// Narrows the step range [first, last] to the steps whose coordinate
// start + sign * offset(i) lies in 0..limit-1, where offset is non-decreasing.
template <typename Offset>
void ClipSteps(std::int64_t& first, std::int64_t& last, std::int64_t start, int sign,
               std::int64_t limit, Offset offset) {
    // The coordinate limits are turned into limits on the offset; for a falling coordinate they
    // swap ends. Starting at 105 and running down with limit 100, low is 6 and high is 105. With
    // sign 0 the offset stays 0, so a start outside the limits empties the range.
    const std::int64_t low = sign >= 0 ? -start : start - (limit - 1);
    const std::int64_t high = sign >= 0 ? limit - 1 - start : start;
    // First step whose offset reaches low.
    std::int64_t lo = first;
    std::int64_t hi = last + 1;
    // A line can have billions of steps, so the bounds are found by bisection, which the
    // non-decreasing offset allows. Ending at last + 1 means that no step qualifies.
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (offset(mid) >= low) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    // Held back because the second search begins again at the old first.
    const std::int64_t newFirst = lo;
    // Last step whose offset stays within high.
    lo = first;
    hi = last + 1;
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (offset(mid) > high) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    first = newFirst;
    // lo is the first step beyond high, so the one before it is the last to keep. An empty result
    // shows as first > last.
    last = lo - 1;
}

}  // namespace

void Canvas::MovePen(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void Canvas::DrawLine(int x1, int y1, int x2, int y2) {
    MovePen(x1, y1);
    DrawLineTo(x2, y2);
}

void Canvas::DrawLineTo(int x, int y) {
    // Widened to 64 bits because the difference of two ints can overflow an int.
    const std::int64_t x0 = penX_;
    const std::int64_t y0 = penY_;
    // The pen moves before any early return, so an empty or fully clipped line still leaves it at
    // the end point.
    penX_ = x;
    penY_ = y;
    const std::int64_t dx = x - x0;
    const std::int64_t dy = y - y0;
    const std::int64_t adx = std::abs(dx);
    const std::int64_t ady = std::abs(dy);
    const std::int64_t steps = std::max(adx, ady);
    if (steps == 0) {
        return;
    }
    const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    const int sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
    const bool xMajor = adx >= ady;
    const auto offsetX = [&](std::int64_t i) { return xMajor ? i : MinorOffset(i, ady, adx); };
    const auto offsetY = [&](std::int64_t i) { return xMajor ? MinorOffset(i, adx, ady) : i; };

    // The end point is not painted: steps 0 .. steps - 1.
    std::int64_t first = 0;
    std::int64_t last = steps - 1;
    // Both coordinates run steadily from one end to the other, so two ends inside mean the whole
    // line is inside and clipping can be skipped.
    const bool inside =
        bitmap_->Contains(static_cast<int>(x0), static_cast<int>(y0)) && bitmap_->Contains(x, y);
    if (!inside) {
        ClipSteps(first, last, x0, sx, bitmap_->width(), offsetX);
        if (first > last) {
            return;
        }
        ClipSteps(first, last, y0, sy, bitmap_->height(), offsetY);
    }
    // A row outside the bitmap has already emptied the range, so first <= last must hold before
    // the row iterator is formed.
    if (dy == 0 && pen.style == PenStyle::Solid && first <= last) {
        // Grid lines: one run of a row.
        const std::int64_t a = x0 + sx * first;
        const std::int64_t b = x0 + sx * last;
        const auto row = bitmap_->indices().begin() + y0 * bitmap_->width();
        // A leftward line has a > b. From x = 10 to x = 5 the steps cover 10 down to 6, so columns
        // 6 to 10 are filled and 5 is left out.
        std::fill(row + std::min(a, b), row + std::max(a, b) + 1, bitmap_->IndexOf(pen.color));
        return;
    }
    const std::uint8_t color = bitmap_->IndexOf(pen.color);
    const bool dotted = pen.style == PenStyle::Dot;
    const auto pixels = bitmap_->indices();
    const std::int64_t width = bitmap_->width();
    // Walk the visible steps incrementally: the minor axis advances when its
    // running remainder passes twice the major length.
    const std::int64_t major = xMajor ? adx : ady;
    const std::int64_t minor = xMajor ? ady : adx;
    // Offset and remainder are computed for the first visible step as if the walk had begun at
    // step 0, so clipping does not change which pixels the line takes.
    std::int64_t minorOffset = MinorOffset(first, major, minor);
    std::int64_t remainder = static_cast<std::int64_t>((2 * Wide{first} * minor + major) -
                                                       Wide{minorOffset} * 2 * major);
    std::int64_t px = x0 + sx * offsetX(first);
    std::int64_t py = y0 + sy * offsetY(first);
    const std::int64_t majorStepX = xMajor ? sx : 0;
    const std::int64_t majorStepY = xMajor ? 0 : sy;
    const std::int64_t minorStepX = xMajor ? 0 : sx;
    const std::int64_t minorStepY = xMajor ? sy : 0;
    for (std::int64_t i = first; i <= last; ++i) {
        // i counts from the unclipped start, so the dots stay in place when part of the line is
        // cut off.
        if (!dotted || (i & 1) == 0) {
            pixels[static_cast<std::size_t>(py * width + px)] = color;
        }
        px += majorStepX;
        py += majorStepY;
        remainder += 2 * minor;
        // With major 4 and minor 2 the remainder starts at 4; the first step makes it 8, so the
        // minor axis moves and it falls to 0, and the next move comes at step 3. These are
        // MinorOffset's values.
        if (remainder >= 2 * major) {
            remainder -= 2 * major;
            px += minorStepX;
            py += minorStepY;
        }
    }
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) {
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    // The right and bottom edges are exclusive, so width and height themselves are valid limits.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, bitmap_->width());
    y2 = std::min(y2, bitmap_->height());
    // Returning before IndexOf keeps an invisible rectangle from adding its colour to the table.
    if (x1 >= x2 || y1 >= y2) {
        return;
    }
    const std::uint8_t color = bitmap_->IndexOf(brush.color);
    const auto pixels = bitmap_->indices();
    const std::size_t width = static_cast<std::size_t>(bitmap_->width());
    for (int y = y1; y < y2; ++y) {
        const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y * width);
        std::fill(row + x1, row + x2, color);
    }
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    if (x1 == x2 || y1 == y2) {
        return;
    }
    FillRect(x1, y1, x2, y2);
    // The outline runs along the outermost pixels of the covered area.
    const Brush saved = brush;
    // FillRect paints with the brush, so the outline borrows it in the pen's colour; the saved
    // brush is put back at the end.
    brush.color = pen.color;
    if (pen.style == PenStyle::Solid) {
        FillRect(x1, y1, x2, y1 + 1);
        FillRect(x1, y2 - 1, x2, y2);
        FillRect(x1, y1, x1 + 1, y2);
        FillRect(x2 - 1, y1, x2, y2);
    } else {
        const int savedX = penX_;
        const int savedY = penY_;
        MovePen(x1, y1);
        // Each side leaves out its end point and the next one starts there, which closes the
        // outline at the corners. The sides run along x2 - 1 and y2 - 1 because x2 and y2 lie
        // outside the area.
        DrawLineTo(x2 - 1, y1);
        DrawLineTo(x2 - 1, y2 - 1);
        DrawLineTo(x1, y2 - 1);
        DrawLineTo(x1, y1);
        MovePen(savedX, savedY);
    }
    brush = saved;
}

void Canvas::FloodFillSurface(int x, int y, Color surface) {
    Bitmap& bmp = *bitmap_;
    // The start pixel must show surface, which also guarantees that FindIndex below has an entry
    // to return.
    if (!bmp.Contains(x, y) || bmp.Pixel(x, y) != surface || surface == brush.color) {
        return;
    }
    const std::uint8_t from = *bmp.FindIndex(surface);
    const std::uint8_t to = bmp.IndexOf(brush.color);
    const auto pixels = bmp.indices();
    const int width = bmp.width();
    const auto at = [&](int px, int py) -> std::uint8_t& {
        return pixels[static_cast<std::size_t>(py) * width + px];
    };
    // Scanline fill with an explicit stack of seed points.
    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        // Several rows can seed the same run, so it may have been filled since this seed was
        // pushed.
        if (at(sx, sy) != from) {
            continue;
        }
        int left = sx;
        while (left > 0 && at(left - 1, sy) == from) {
            --left;
        }
        int right = sx;
        while (right + 1 < width && at(right + 1, sy) == from) {
            ++right;
        }
        for (int px = left; px <= right; ++px) {
            at(px, sy) = to;
        }
        for (const int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= bmp.height()) {
                continue;
            }
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool open = at(px, ny) == from;
                // One seed per open run is enough, since popping it widens to the whole run. If
                // columns 3 to 5 and 7 to 8 are open, the seeds are 3 and 7.
                if (open && !inRun) {
                    seeds.emplace_back(px, ny);
                }
                inRun = open;
            }
        }
    }
}

namespace {

std::u32string Decode(std::string_view text, Charset charset) {
    return charset == Charset::ShiftJis ? platform::DecodeCp932(text) : platform::DecodeUtf8(text);
}

}  // namespace

void Canvas::DrawText(int x, int y, std::string_view text) {
    const std::u32string characters = Decode(text, font.charset);
    FontEngine& engine = FontEngine::Shared();
    // Held to the end of the method because the glyph pointers refer to the engine's data. They
    // are kept while more glyphs are fetched, so GlyphFor must leave earlier ones in place.
    const std::scoped_lock lock(engine.mutex());
    SizedFont& face = engine.Get(font.name, font.size, font.bold);
    std::vector<const Glyph*> glyphs;
    glyphs.reserve(characters.size());
    int cellWidth = 0;
    for (const char32_t c : characters) {
        glyphs.push_back(&face.GlyphFor(c));
        cellWidth += glyphs.back()->advance;
    }
    // The background of the whole string goes down before any ink, so a glyph reaching into its
    // neighbour's cell is not painted over.
    FillRect(x, y, x + cellWidth, y + face.cellHeight());

    Bitmap& bmp = *bitmap_;
    const auto pixels = bmp.indices();
    const std::uint8_t ink = bmp.IndexOf(font.color);
    int penX = x;
    for (const Glyph* g : glyphs) {
        const int gx = penX + g->left;
        const int gy = y + g->top;
        // Rows above the bitmap are skipped: with gy at -3 drawing starts at row 3. Columns are
        // clipped the same way.
        for (int row = std::max(0, -gy); row < g->height && gy + row < bmp.height(); ++row) {
            const std::uint8_t* mask = g->mask.data() + static_cast<std::size_t>(row) * g->width;
            const std::size_t base = static_cast<std::size_t>(gy + row) * bmp.width();
            for (int col = std::max(0, -gx); col < g->width && gx + col < bmp.width(); ++col) {
                // Any non-zero mask value gives full ink; edges are not blended.
                if (mask[col] != 0) {
                    pixels[base + static_cast<std::size_t>(gx + col)] = ink;
                }
            }
        }
        penX += g->advance;
    }
}

int Canvas::TextHeight(std::string_view) {
    FontEngine& engine = FontEngine::Shared();
    const std::scoped_lock lock(engine.mutex());
    // The height depends on the font alone, so an empty text has it too.
    return engine.Get(font.name, font.size, font.bold).cellHeight();
}

int Canvas::TextWidth(std::string_view text) {
    const std::u32string characters = Decode(text, font.charset);
    FontEngine& engine = FontEngine::Shared();
    const std::scoped_lock lock(engine.mutex());
    SizedFont& face = engine.Get(font.name, font.size, font.bold);
    int width = 0;
    for (const char32_t c : characters) {
        // The same sum of advances as in DrawText, so the result matches the width of the
        // background painted there.
        width += face.GlyphFor(c).advance;
    }
    return width;
}

}  // namespace velmora::draw
