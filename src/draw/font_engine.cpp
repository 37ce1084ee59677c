#include "draw/font_engine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/errors.h"

namespace velmora::draw {
namespace {

// Faces to try, in order, for a requested name the machine does not have.
// The Windows gothic face has no free copy; these Japanese gothic faces keep
// one full-width and half-width cell grid like it.
constexpr std::array kGothicSubstitutes{"IPAGothic", "Noto Sans Mono CJK JP", "VL Gothic",
                                        "TakaoGothic"};

bool IsGothicName(std::string_view name) {
    return name == "ＭＳ ゴシック" || name == "MS Gothic" || name == "ＭＳ Ｐゴシック" ||
           name == "MS PGothic";
}

// Names the missing face in Latin letters too, so the message reads on a
// machine without Japanese fonts, and the Debian package that provides one.
std::string MissingFontMessage(std::string_view faceName) {
    if (IsGothicName(faceName)) {
        return "No font found for the Japanese gothic face \"" + std::string(faceName) +
               "\" (MS Gothic, or its stand-in IPAGothic); install the Debian package "
               "fonts-ipafont-gothic";
    }
    return "No font found for the face \"" + std::string(faceName) +
           "\" (nor any other face); install the Debian package fonts-dejavu-core";
}

// Stand-ins, in order, for a character the face lacks.
constexpr std::array<char32_t, 3> kReplacementMarks{U'\uFFFD', U'\u3013', U'?'};

}  // namespace

struct FontEngine::Library {
    FT_Library freetype = nullptr;
    FcConfig* fontconfig = nullptr;

    Library() {
        if (FT_Init_FreeType(&freetype) != 0) {
            throw platform::FileOpenError("The font renderer could not be started");
        }
        fontconfig = FcInitLoadConfigAndFonts();
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() {
        if (fontconfig != nullptr) {
            FcConfigDestroy(fontconfig);
        }
        FT_Done_FreeType(freetype);
    }
};

struct SizedFont::FaceHandle {
    FT_Face face = nullptr;
    FaceHandle() = default;
    FaceHandle(const FaceHandle&) = delete;
    FaceHandle& operator=(const FaceHandle&) = delete;
    ~FaceHandle() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
    }
};

int PointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}

FontEngine::FontEngine() : library_(std::make_unique<Library>()) {}

FontEngine::~FontEngine() {
    // Faces must go before the library that made them.
    fonts_.clear();
}

FontEngine& FontEngine::Shared() {
    static FontEngine engine;
    return engine;
}

std::filesystem::path FontEngine::FileFor(std::string_view faceName) {
    if (const auto it = files_.find(faceName); it != files_.end()) {
        return it->second;
    }
    FcPattern* pattern = FcPatternCreate();
    const std::string name(faceName);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    if (IsGothicName(faceName)) {
        for (const char* family : kGothicSubstitutes) {
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        }
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    }
    FcConfigSubstitute(library_->fontconfig, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(library_->fontconfig, pattern, &result);
    std::filesystem::path file;
    if (match != nullptr) {
        FcChar8* path = nullptr;
        // Fontconfig hands out any face rather than none; a Latin face in
        // place of the gothic one would draw every Japanese name as boxes.
        FcLangSet* languages = nullptr;
        const bool usable =
            !IsGothicName(faceName) ||
            (FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch &&
             FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual);
        if (usable && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            file = reinterpret_cast<const char*>(path);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    if (file.empty()) {
        throw platform::FileOpenError(MissingFontMessage(faceName));
    }
    files_.emplace(name, file);
    return file;
}

SizedFont& FontEngine::Get(std::string_view faceName, int points, bool bold) {
    const int pixels = std::max(PointsToPixels(points), 1);
    auto key = std::make_tuple(std::string(faceName), pixels, bold);
    if (const auto it = fonts_.find(key); it != fonts_.end()) {
        return *it->second;
    }
    const std::filesystem::path file = FileFor(faceName);
    auto handle = std::make_unique<SizedFont::FaceHandle>();
    if (FT_New_Face(library_->freetype, file.c_str(), 0, &handle->face) != 0 ||
        FT_Set_Pixel_Sizes(handle->face, 0, static_cast<FT_UInt>(pixels)) != 0) {
        throw platform::FileOpenError("The font file cannot be used", {.file = file.string()});
    }
    std::unique_ptr<SizedFont> font(new SizedFont(std::move(handle), pixels, bold));
    SizedFont& ref = *font;
    fonts_.emplace(std::move(key), std::move(font));
    return ref;
}

SizedFont::SizedFont(std::unique_ptr<FaceHandle> face, int pixelSize, bool bold)
    : face_(std::move(face)), bold_(bold), cellHeight_(pixelSize) {
    // The cell is the em square; the baseline divides it as the face's own
    // ascender and descender divide their sum.
    const FT_Face f = face_->face;
    const double ascender = f->ascender;
    const double descender = -static_cast<double>(f->descender);
    const double total = ascender + descender;
    ascent_ =
        total > 0 ? static_cast<int>(std::lround(pixelSize * ascender / total)) : pixelSize * 7 / 8;
}

SizedFont::~SizedFont() = default;

const Glyph& SizedFont::GlyphFor(char32_t character) {
    if (character < ascii_.size()) {
        auto& slot = ascii_[character];
        if (!slot) {
            slot = Render(character);
        }
        return *slot;
    }
    if (const auto it = others_.find(character); it != others_.end()) {
        return it->second;
    }
    return others_.emplace(character, Render(character)).first->second;
}

Glyph SizedFont::Render(char32_t character) {
    const FT_Face f = face_->face;
    FT_UInt index = FT_Get_Char_Index(f, character);
    for (const char32_t mark : kReplacementMarks) {
        if (index != 0) {
            break;
        }
        index = FT_Get_Char_Index(f, mark);
    }
    Glyph glyph;
    if (FT_Load_Glyph(f, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
        return glyph;
    }
    const FT_GlyphSlot slot = f->glyph;
    const FT_Bitmap& bits = slot->bitmap;
    const int extra = bold_ ? 1 : 0;
    glyph.left = slot->bitmap_left;
    glyph.top = ascent_ - slot->bitmap_top;
    glyph.width = static_cast<int>(bits.width) + (bits.width > 0 ? extra : 0);
    glyph.height = static_cast<int>(bits.rows);
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6) + extra;
    const int inkWidth = static_cast<int>(bits.width);
    const auto ink = [&](int x, int y) {
        if (x < 0 || x >= inkWidth) {
            return false;
        }
        const unsigned char* row = bits.buffer + static_cast<std::ptrdiff_t>(y) * bits.pitch;
        return bits.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] & (0x80 >> (x & 7))) != 0
                                                     : row[x] >= 128;
    };
    glyph.mask.assign(static_cast<std::size_t>(glyph.width) * glyph.height, 0);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            // Bold is the glyph struck again one pixel to the right, except
            // where that would close a one-pixel gap: at 7 points the
            // counters of 0, 6, 8 and 9 are only one pixel wide.
            const bool on = ink(x, y) || (extra != 0 && ink(x - 1, y) && !ink(x + 1, y));
            glyph.mask[static_cast<std::size_t>(y) * glyph.width + x] = on ? 1 : 0;
        }
    }
    return glyph;
}

}  // namespace velmora::draw
