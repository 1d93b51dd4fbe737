/*
 * Turns a plain description of an image into PNG bytes in memory. pngFile fills the basic fields,
 * the "with" functions take a description by value and return it with more optional data set, so
 * calls can be nested, and writePng runs the result through libpng. An error raised while libpng
 * writes comes back as an empty vector.
 */
#pragma once
// Writes small PNG files with libpng's classic API, so tests can cover colour types, bit depths,
// interlacing and colour-space chunks without binary fixtures.
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <optional>
#include <vector>

namespace testing_support {

struct PngFile {
    int width = 1, height = 1;
    int colorType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    std::vector<std::uint8_t> rows;  // packed rows, top to bottom, as the file stores them
    std::vector<png_color> palette;
    std::vector<std::uint8_t> paletteAlpha;   // tRNS for palette images
    std::optional<png_color_16> transparent;  // tRNS for grey / RGB images
    double gamma = 0;                         // writes a gAMA chunk when non-zero
    bool interlaced = false;
};

inline PngFile pngFile(int width, int height, int colorType, int bitDepth, std::vector<std::uint8_t> rows) {
    PngFile f;
    f.width = width;
    f.height = height;
    f.colorType = colorType;
    f.bitDepth = bitDepth;
    f.rows = std::move(rows);
    return f;
}
inline PngFile withPalette(PngFile f, std::vector<png_color> palette, std::vector<std::uint8_t> alpha = {}) {
    f.palette = std::move(palette);
    f.paletteAlpha = std::move(alpha);
    return f;
}
inline PngFile withTransparentGrey(PngFile f, png_uint_16 value) {
    f.transparent = png_color_16{};
    f.transparent->gray = value;
    return f;
}
inline PngFile withGamma(PngFile f, double gamma) {
    f.gamma = gamma;
    return f;
}

namespace detail {
// libpng hands back the pointer given to png_set_write_fn, which has to be the output vector for
// this cast to hold.
inline void appendBytes(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}
// With a null flush function libpng would fall back to its default one, which treats the output
// pointer as a FILE.
inline void noFlush(png_structp) {}

inline bool writeInto(png_structp png, png_infop info, const PngFile& f, png_bytepp rowPtrs,
                      std::vector<std::uint8_t>* out) {
    // An error in a libpng call below jumps back here and makes setjmp return non-zero. The
    // vectors belong to the caller, so the jump skips no destructor of a local in this function.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, appendBytes, noFlush);
    png_set_IHDR(png, info, f.width, f.height, f.bitDepth, f.colorType,
                 f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!f.palette.empty()) png_set_PLTE(png, info, f.palette.data(), int(f.palette.size()));
    if (!f.paletteAlpha.empty())
        png_set_tRNS(png, info, f.paletteAlpha.data(), int(f.paletteAlpha.size()), nullptr);
    if (f.transparent) png_set_tRNS(png, info, nullptr, 0, &*f.transparent);
    if (f.gamma != 0) png_set_gAMA(png, info, f.gamma);
    // Writes the chunks that come before the pixels, so the palette, tRNS and gAMA must be set by
    // now.
    png_write_info(png, info);
    // Takes whole rows and makes the Adam7 passes itself, so the same rows serve plain and
    // interlaced files.
    png_write_image(png, rowPtrs);
    png_write_end(png, nullptr);
    return true;
}
}  // namespace detail

inline std::vector<std::uint8_t> writePng(const PngFile& f) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Needs a height above zero and rows of equal length: 48 bytes at height 4 give 12 per row.
    const std::size_t stride = f.rows.size() / static_cast<std::size_t>(f.height);
    std::vector<png_bytep> rowPtrs;
    for (int y = 0; y < f.height; ++y) rowPtrs.push_back(const_cast<png_bytep>(f.rows.data() + y * stride));
    // A failure can leave half a file in the vector, so it is emptied.
    if (!detail::writeInto(png, info, f, rowPtrs.data(), &out)) out.clear();
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace testing_support
