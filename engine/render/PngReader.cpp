// PNG files from outside through libpng's classic API, row by row: reads that run past the end of the
// bytes fail (instead of returning nothing, which a damaged chunk turns into an endless loop), ancillary
// chunks are capped in number and size, and warnings are counted, never printed.
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/ImageSink.h"

namespace engine {
namespace {

constexpr png_uint_32 kMaxAncillaryChunks = 256;
constexpr png_alloc_size_t kMaxChunkBytes = png_alloc_size_t{8} << 20;  // a compressed text or profile

struct PngContext {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
    ImageSink* sink = nullptr;
    std::string error;
    int warnings = 0;
    std::vector<std::uint8_t> pixels;  // one row, or every row of an interlaced image
    std::vector<png_bytep> rows;
};

void readData(png_structp png, png_bytep out, png_size_t length) {
    auto* ctx = static_cast<PngContext*>(png_get_io_ptr(png));
    if (length > ctx->bytes.size() - ctx->at) png_error(png, "the file ends inside a chunk");
    std::memcpy(out, ctx->bytes.data() + ctx->at, length);
    ctx->at += length;
}

void onError(png_structp png, png_const_charp message) {
    static_cast<PngContext*>(png_get_error_ptr(png))->error = message ? message : "unknown error";
    png_longjmp(png, 1);
}

void onWarning(png_structp png, png_const_charp) {
    ++static_cast<PngContext*>(png_get_error_ptr(png))->warnings;
}

// Every output row is RGBA8 whatever the file stores; no gamma is applied, like the game's own pictures.
void setRgba8(png_structp png, png_infop info) {
    const int type = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    const bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (trns) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !trns) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
}

// Only trivially destructible locals here: an error jumps out of libpng to the setjmp below.
bool decodeRows(png_structp png, png_infop info, PngContext& ctx) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &ctx, readData);
    // The sides are checked just after the header, against the smaller limits and with the reason.
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_chunk_cache_max(png, kMaxAncillaryChunks);
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    // Checksums cost a tenth of a photo's decode and guard nothing here: damaged data fails in inflate,
    // or decodes to wrong pixels, which is no worse for a picture to colour.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_DEFAULT);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (!ctx.sink->begin(static_cast<int>(width), static_cast<int>(height))) return false;
    setRgba8(png, info);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4) png_error(png, "unexpected row layout");
    const std::size_t stride = std::size_t{width} * 4;
    // Interlaced rows come in passes over the whole image, so only those need every row at once.
    ctx.pixels.resize(passes > 1 ? stride * height : stride);
    if (passes > 1) {
        ctx.rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y) ctx.rows[y] = ctx.pixels.data() + stride * y;
    }
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y) {
            if (ctx.sink->stopped()) png_error(png, "stopped");
            png_bytep row = passes > 1 ? ctx.rows[y] : ctx.pixels.data();
            png_read_row(png, row, nullptr);
            if (passes == 1) ctx.sink->addRow(row);
        }
    if (passes > 1)
        for (png_uint_32 y = 0; y < height; ++y) ctx.sink->addRow(ctx.rows[y]);
    return true;
}

}  // namespace

bool readPng(std::span<const std::uint8_t> bytes, ImageSink& sink) {
    PngContext ctx;
    ctx.bytes = bytes;
    ctx.sink = &sink;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &ctx, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return sink.fail(ImageSink::Failure::Kind::NoMemory, "libpng could not start");
    }
    const bool ok = decodeRows(png, info, ctx);
    png_destroy_read_struct(&png, &info, nullptr);
    if (ok) return true;
    const bool memory = ctx.error.find("memory") != std::string::npos;
    return sink.fail(memory ? ImageSink::Failure::Kind::NoMemory : ImageSink::Failure::Kind::Damaged,
                     "libpng: " + ctx.error);
}

}  // namespace engine
