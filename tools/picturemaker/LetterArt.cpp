/*
 * Draws one character as a finished picture. draw calls rasterize with falling sizes until the ink
 * mask fits the frame, then colours each pixel by whether it is ink, touches ink or lies in the
 * shadow, and hands the result to PictureConverter::finish. The character picks the colour scheme,
 * so it keeps the same colours at every picture size, apart from the hue shift.
 */
#include "tools/picturemaker/LetterArt.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <memory>

#include "game/picture/GridColor.h"

namespace hueworks::picturemaker {

namespace {

struct Scheme {
    Color32 top, bottom, outline, dots;
};

// Bright pairs that stay distinct on the 11-level grid.
constexpr std::array<Scheme, 8> kSchemes{{
    {{255, 102, 102}, {204, 26, 51}, {76, 0, 26}, {255, 204, 204}},
    {{255, 178, 51}, {230, 102, 0}, {102, 26, 0}, {255, 230, 128}},
    {{255, 230, 76}, {230, 178, 0}, {102, 51, 0}, {255, 255, 178}},
    {{128, 230, 102}, {26, 153, 51}, {0, 76, 26}, {204, 255, 178}},
    {{102, 204, 255}, {26, 102, 204}, {0, 26, 102}, {204, 230, 255}},
    {{178, 128, 255}, {102, 51, 178}, {51, 0, 76}, {230, 204, 255}},
    {{255, 128, 204}, {204, 51, 128}, {102, 0, 51}, {255, 204, 230}},
    {{76, 230, 204}, {0, 153, 128}, {0, 76, 76}, {178, 255, 230}},
}};

// A failed start leaves lib null, which rasterize tests before it opens the font.
struct FtLibrary {
    FT_Library lib = nullptr;
    FtLibrary() { FT_Init_FreeType(&lib); }
    ~FtLibrary() { FT_Done_FreeType(lib); }
};

// Points outside the mask count as no ink, so neighbour scans may run past its edges.
bool inkAt(const PixelImage& m, int x, int y) {
    return m.contains(x, y) && m.at(x, y).a > 0;
}

// Thicker strokes for large letters: every ink pixel spreads to its eight neighbours.
PixelImage dilate(const PixelImage& m) {
    // The result is one pixel larger on every side so that ink at the rim can spread; mask pixel
    // (x, y) lands at (x + 1, y + 1).
    PixelImage out(m.width() + 2, m.height() + 2);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (inkAt(m, x - 1 + dx, y - 1 + dy)) out.set(x, y, Color32{0, 0, 0, 255});
    return out;
}

// A 2×2 dot on a staggered 5-pixel lattice, only where the dot and its ring are all ink.
bool dotAt(const PixelImage& m, int x, int y) {
    // Odd rows shift by 2: at x = 4, y = 6 the row is 1 and cx = (4 + 2) % 5 = 1, the left column
    // of a dot.
    const int row = y / 5, cx = (x + (row % 2) * 2) % 5, cy = y % 5;
    if (cx < 1 || cx > 2 || cy < 1 || cy > 2) return false;
    // The dot's top left pixel. All four pixels of a dot find the same corner and so test the same
    // 4×4 block, which makes a dot appear whole or not at all.
    const int x0 = x - (cx - 1), y0 = y - (cy - 1);
    for (int dy = -1; dy <= 2; ++dy)
        for (int dx = -1; dx <= 2; ++dx)
            if (!inkAt(m, x0 + dx, y0 + dy)) return false;
    return true;
}

}  // namespace

std::optional<PixelImage> LetterArt::rasterize(const std::string& fontPath, char32_t code, int pixelHeight,
                                               std::string& error) {
    FtLibrary ft;
    FT_Face face = nullptr;
    if (!ft.lib || FT_New_Face(ft.lib, fontPath.c_str(), 0, &face) != 0) {
        error = "cannot open font " + fontPath;
        return std::nullopt;
    }
    // Declared after ft, so the face is released before the library that owns it.
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> hold(face, &FT_Done_Face);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight));
    // A character without ink, such as a space, has a bitmap of zero rows and counts as a failure
    // too.
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0 ||
        face->glyph->bitmap.rows == 0) {
        error = "the font has no glyph for this character";
        return std::nullopt;
    }
    const FT_Bitmap& bm = face->glyph->bitmap;
    PixelImage mask(static_cast<int>(bm.width), static_cast<int>(bm.rows));
    // Coverage runs from 0 to 255; from 110 on a pixel is full ink, so the mask has no half tones.
    // Rows are stepped by pitch, which can be larger than the width.
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (bm.buffer[y * bm.pitch + x] >= 110) mask.set(x, y, Color32{0, 0, 0, 255});
    return mask;
}

std::optional<PixelImage> LetterArt::draw(const std::string& fontPath, const std::string& glyph, int width,
                                          int height, const ConvertOptions& o, std::string& error) {
    // The size is in bytes, so a character that takes several bytes in UTF-8 is refused as well.
    if (glyph.size() != 1) {
        error = "a letter source is one character";
        return std::nullopt;
    }
    const char ch = glyph[0];
    // Grow the glyph until it fills the frame (margin, outline and shadow take 4 pixels).
    const bool large = width >= 48;
    std::optional<PixelImage> mask;
    // The first size that fits is the largest one. The mask is measured after dilate, which adds 2
    // to each side length: in a 48×48 frame it may be at most 43×43. A rasterize failure ends the
    // search with its own error.
    for (int size = height; size > 6; --size) {
        auto m = rasterize(fontPath, static_cast<unsigned char>(ch), size, error);
        if (!m) return std::nullopt;
        if (large) m = dilate(*m);
        if (m->width() <= width - 5 && m->height() <= height - 5) {
            mask = std::move(m);
            break;
        }
    }
    if (!mask) {
        error = "the glyph does not fit";
        return std::nullopt;
    }
    // 'A' is 65, and 65 % 8 = 1 picks the second scheme; 'I' (73) shares it. Each colour is
    // snapped after the rotation, which can move it off the grid.
    Scheme s = kSchemes[static_cast<unsigned char>(ch) % kSchemes.size()];
    for (Color32* c : {&s.top, &s.bottom, &s.outline, &s.dots}) *c = snapColor(rotateHue(*c, o.hueShift));
    const Color32 shadow = snapColor(Color32{204, 204, 204, 255});
    PixelImage out(width, height, kWhite);
    // The 1 taken off leaves the shadow its room at the right and bottom. At width 48 with a mask
    // of 43, ink fills columns 2 to 44, the outline reaches 1 and 45, the shadow 46, and columns 0
    // and 47 stay white.
    const int ox = (width - 1 - mask->width()) / 2, oy = (height - 1 - mask->height()) / 2;
    auto ink = [&](int x, int y) { return inkAt(*mask, x - ox, y - oy); };
    auto near = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (ink(x + dx, y + dy)) return true;
        return false;
    };
    const int split = oy + mask->height() / 2;
    // The order of the tests is the layering: ink covers outline, outline covers shadow. The
    // shadow is the ink with its outline moved one pixel right and down.
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x) {
            if (ink(x, y)) {
                const bool dot = large && dotAt(*mask, x - ox, y - oy);
                out.set(x, y, dot ? s.dots : y < split ? s.top : s.bottom);
            } else if (near(x, y)) {
                out.set(x, y, s.outline);
            } else if (near(x - 1, y - 1)) {
                out.set(x, y, shadow);
            }
        }
    return PictureConverter::finish(out);
}

}  // namespace hueworks::picturemaker
