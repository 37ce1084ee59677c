#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora::draw {

// One rendered character: a monochrome mask placed relative to the pen
// position on the top of the text cell.
struct Glyph {
    int left = 0;                    // x of the mask's first column from the pen position
    int top = 0;                     // y of the mask's first row from the top of the cell
    int width = 0;                   // mask columns
    int height = 0;                  // mask rows
    int advance = 0;                 // how far the pen moves on
    std::vector<std::uint8_t> mask;  // width * height bytes, 1 = ink
};

// A face at one pixel size and weight, with its rendered characters cached.
class SizedFont {
  public:
    SizedFont(const SizedFont&) = delete;
    SizedFont& operator=(const SizedFont&) = delete;
    ~SizedFont();

    // Height of a text cell in pixels: the em size.
    int cellHeight() const { return cellHeight_; }
    // Distance of the baseline from the top of the cell.
    int ascent() const { return ascent_; }

    // The glyph of a character; a character the face lacks shows the
    // replacement mark. The reference stays valid as long as the font.
    const Glyph& GlyphFor(char32_t character);

  private:
    friend class FontEngine;
    struct FaceHandle;
    SizedFont(std::unique_ptr<FaceHandle> face, int pixelSize, bool bold);

    Glyph Render(char32_t character);

    std::unique_ptr<FaceHandle> face_;
    bool bold_ = false;
    int cellHeight_ = 0;
    int ascent_ = 0;
    std::array<std::optional<Glyph>, 128> ascii_;
    std::unordered_map<char32_t, Glyph> others_;
};

// Finds faces through Fontconfig, renders them with FreeType and keeps what it
// rendered. Fonts are a service of the machine, so the program shares one
// engine (Shared); tests may make their own.
class FontEngine {
  public:
    FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;
    ~FontEngine();

    static FontEngine& Shared();

    // The font file Fontconfig picks for a face name. "ＭＳ ゴシック" and its
    // Latin spelling resolve to an installed Japanese gothic face.
    std::filesystem::path FileFor(std::string_view faceName);

    // The face named at a size in points at 96 dots per inch, bold or not.
    // Throws FileOpenError when no usable font file is found.
    SizedFont& Get(std::string_view faceName, int points, bool bold);

    // Serialises use of the engine and its fonts.
    std::mutex& mutex() { return mutex_; }

  private:
    struct Library;
    std::unique_ptr<Library> library_;
    std::mutex mutex_;
    std::map<std::string, std::filesystem::path, std::less<>> files_;
    std::map<std::tuple<std::string, int, bool>, std::unique_ptr<SizedFont>> fonts_;
};

// Pixels of the em square for a size in points at 96 dots per inch, rounded
// to the nearest pixel (7 points: 9, 9 points: 12, 16 points: 21).
int PointsToPixels(int points);

}  // namespace velmora::draw
