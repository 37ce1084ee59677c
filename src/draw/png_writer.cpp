/*
 * Turns a palette bitmap into the bytes of an indexed PNG, and on request into a file. EncodePng
 * copies the colour table, points libpng at the bitmap's own index rows and collects the output in
 * a string through a write callback. WritePng passes that finished string to the atomic file
 * writer, so an encoding failure throws before the target file is touched.
 */
#include "draw/png_writer.h"

#include <png.h>

#include <vector>

#include "platform/atomic_file.h"
#include "platform/errors.h"

namespace velmora::draw {
namespace {

// libpng calls this for each piece of output, in file order; the io pointer is the string that
// EncodePng registers with png_set_write_fn.
void AppendToString(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// Given a null flush callback, libpng would fall back on its own, which treats the io pointer as a
// FILE*; here it is a string.
void FlushNothing(png_structp) {}

// Owns libpng's write structures.
class PngWriteStruct {
  public:
    PngWriteStruct() {
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png_ != nullptr) {
            info_ = png_create_info_struct(png_);
        }
        // A constructor that throws gets no destructor call, so a half-made pair is released here
        // first.
        if (png_ == nullptr || info_ == nullptr) {
            png_destroy_write_struct(&png_, &info_);
            throw platform::FileWriteError("PNG encoder could not be started");
        }
    }
    PngWriteStruct(const PngWriteStruct&) = delete;
    PngWriteStruct& operator=(const PngWriteStruct&) = delete;
    ~PngWriteStruct() { png_destroy_write_struct(&png_, &info_); }

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

  private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
    const int width = bitmap.width();
    const int height = bitmap.height();
    // Keeps the order of the colour table, because each pixel byte is an index into it.
    std::vector<png_color> palette;
    for (const Color c : bitmap.colorTable()) {
        palette.push_back({c.red(), c.green(), c.blue()});
    }
    const auto indices = bitmap.indices();
    // One byte per pixel with no padding between rows: at width 300, row 2 starts at byte 600.
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // libpng takes rows as non-const pointers but only reads them.
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(indices.data() + static_cast<std::size_t>(y) * width);
    }

    std::string out;
    // Made before setjmp, so that the throw below, reached after a libpng error, still destroys
    // the write structures.
    PngWriteStruct writer;
    // libpng reports its errors by longjmp; nothing here needs unwinding.
    if (setjmp(png_jmpbuf(writer.png())) != 0) {
        throw platform::FileWriteError("PNG encoding failed");
    }
    png_set_write_fn(writer.png(), &out, AppendToString, FlushNothing);
    png_set_IHDR(writer.png(), writer.info(), static_cast<png_uint_32>(width),
                 static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(writer.png(), writer.info(), palette.data(), static_cast<int>(palette.size()));
    // The header and palette must be set by now, as this call writes them out ahead of the pixels.
    png_write_info(writer.png(), writer.info());
    png_write_image(writer.png(), rows.data());
    png_write_end(writer.png(), writer.info());
    return out;
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    platform::WriteFileAtomically(file, EncodePng(bitmap));
}

}  // namespace velmora::draw
