/*
 * Turns an emoji code into a picture: the code is parsed to one code point, its colour bitmap is
 * loaded from the font through FreeType, the alpha premultiplication is undone, and the result is
 * cropped and cached. render and aspect both go through glyph, so they share its cache and its
 * failures. Only successes are cached; a valid code that fails opens the font again on each call.
 */
#include "tools/picturemaker/EmojiFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <charconv>
#include <memory>

namespace hueworks::picturemaker {

namespace {

struct FtFace {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    explicit FtFace(const std::string& path) {
        // A null face stands for both failures, library or font file, so callers test only that.
        if (FT_Init_FreeType(&lib) == 0 && FT_New_Face(lib, path.c_str(), 0, &face) != 0) face = nullptr;
    }
    ~FtFace() {
        if (face) FT_Done_Face(face);
        if (lib) FT_Done_FreeType(lib);
    }
};

bool codePoint(std::string code, unsigned& out) {
    // "2764-fe0f" becomes "2764" and parses as 0x2764. A joined sequence such as "1f468-200d"
    // stops at its dash and is refused, since the whole text must be hex.
    if (code.size() > 5 && code.substr(code.size() - 5) == "-fe0f") code.resize(code.size() - 5);
    const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), out, 16);
    return ec == std::errc{} && end == code.data() + code.size() && out > 0 && out <= 0x10ffff;
}

}  // namespace

std::optional<PixelImage> EmojiFont::glyph(const std::string& code, std::string& error) const {
    if (const auto it = cache_.find(code); it != cache_.end()) return it->second;
    unsigned cp = 0;
    if (!codePoint(code, cp)) {
        error = "bad emoji code '" + code + "'";
        return std::nullopt;
    }
    const FtFace ft(fontPath_);
    if (!ft.face) {
        error = "cannot open the emoji font " + fontPath_;
        return std::nullopt;
    }
    const FT_UInt index = FT_Get_Char_Index(ft.face, cp);
    // Fixed-size bitmaps are not scaled by FreeType, so a strike has to be selected before the
    // glyph is loaded.
    if (ft.face->num_fixed_sizes > 0) FT_Select_Size(ft.face, 0);
    if (index == 0 || FT_Load_Glyph(ft.face, index, FT_LOAD_COLOR) != 0 ||
        ft.face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        error = "the emoji font has no colour glyph for " + code;
        return std::nullopt;
    }
    const FT_Bitmap& bm = ft.face->glyph->bitmap;
    PixelImage image(static_cast<int>(bm.width), static_cast<int>(bm.rows));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const unsigned char* p = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch + x * 4;
            const int a = p[3];
            // Colour 64 under alpha 128 gives 64 * 255 / 128 = 127. The alpha test avoids a
            // division by zero, and the bytes come in the order blue, green, red, alpha.
            auto un = [a](int c) { return static_cast<std::uint8_t>(a ? std::min(255, c * 255 / a) : 0); };
            image.set(x, y, Color32{un(p[2]), un(p[1]), un(p[0]), static_cast<std::uint8_t>(a)});
        }
    int x = 0, y = 0, w = 0, h = 0;
    image.opaqueBounds(x, y, w, h, 16);
    if (w == 0 || h == 0) {
        error = "the emoji glyph of " + code + " is empty";
        return std::nullopt;
    }
    return cache_[code] = image.cropped(x, y, w, h);
}

std::optional<PixelImage> EmojiFont::render(const std::string& code, int width, int height,
                                            std::string& error) const {
    auto g = glyph(code, error);
    if (!g) return std::nullopt;
    // The width alone picks the filter: same or narrower averages areas, wider repeats pixels.
    return width <= g->width() ? resampleArea(*g, width, height) : resampleNearest(*g, width, height);
}

double EmojiFont::aspect(const std::string& code) const {
    std::string error;
    const auto g = glyph(code, error);
    return g ? static_cast<double>(g->width()) / g->height() : 1.0;
}

}  // namespace hueworks::picturemaker
