// JPEG files from outside through libjpeg-turbo: the header first, then a reduced-size decode (the DCT
// scaled by 1/2, 1/4 or 1/8) when the size asked for allows it. Memory is capped, a progressive file
// may not have more scans than a real one would, and warnings are counted, never printed.
// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <csetjmp>
#include <string>
#include <vector>

#include "engine/render/ImageSink.h"

namespace engine {
namespace {

constexpr long kMaxMemory = 256L << 20;  // a progressive 64 M-pixel image keeps its coefficients
constexpr int kMaxScans = 500;           // encoders write about ten; thousands are a denial of service

struct JpegContext {
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    int warnings = 0;
    ImageSink* sink = nullptr;
    std::vector<std::uint8_t> row;
};

JpegContext& contextOf(j_common_ptr cinfo) {
    return *static_cast<JpegContext*>(cinfo->client_data);
}

[[noreturn]] void onError(j_common_ptr cinfo) {
    JpegContext& ctx = contextOf(cinfo);
    cinfo->err->format_message(cinfo, ctx.message);
    std::longjmp(ctx.jump, 1);
}

void onMessage(j_common_ptr cinfo, int level) {
    if (level < 0) ++contextOf(cinfo).warnings;
}

[[noreturn]] void stopWith(j_common_ptr cinfo, const char* why) {
    JpegContext& ctx = contextOf(cinfo);
    std::snprintf(ctx.message, sizeof ctx.message, "%s", why);
    std::longjmp(ctx.jump, 1);
}

void onProgress(j_common_ptr cinfo) {
    const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxScans) stopWith(cinfo, "more scans than any encoder writes");
    if (contextOf(cinfo).sink->stopped()) stopWith(cinfo, "stopped");
}

// The largest power-of-two reduction that still leaves this many pixels per pixel wanted: the scaled
// transform blurs colour over a block of the subsampled chroma, so the area average does the rest.
constexpr unsigned kScaledDetail = 2;

unsigned scaleDenominator(const jpeg_decompress_struct& cinfo, ImageDecoder::Size wanted) {
    for (unsigned denom : {8u, 4u, 2u})
        if ((cinfo.image_width + denom - 1) / denom >= kScaledDetail * static_cast<unsigned>(wanted.width) &&
            (cinfo.image_height + denom - 1) / denom >= kScaledDetail * static_cast<unsigned>(wanted.height))
            return denom;
    return 1;
}

// Adobe's encoders store CMYK inverted; others store it plain.
void cmykToRgba(std::uint8_t* row, JDIMENSION width, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x, row += 4) {
        int c = row[0], m = row[1], y = row[2], k = row[3];
        if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        row[0] = static_cast<std::uint8_t>(c * k / 255), row[1] = static_cast<std::uint8_t>(m * k / 255);
        row[2] = static_cast<std::uint8_t>(y * k / 255), row[3] = 255;
    }
}

// Only trivially destructible locals here: an error jumps out of libjpeg to the setjmp below.
bool decodeRows(jpeg_decompress_struct& cinfo, JpegContext& ctx, std::span<const std::uint8_t> bytes) {
    if (setjmp(ctx.jump)) return false;
    jpeg_create_decompress(&cinfo);
    cinfo.progress = &ctx.progress;
    cinfo.mem->max_memory_to_use = kMaxMemory;
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (!ctx.sink->begin(static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height)))
        return false;
    cinfo.scale_num = 1;
    cinfo.scale_denom = scaleDenominator(cinfo, ctx.sink->wanted());
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    ctx.sink->setRowSize(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
    ctx.row.resize(std::size_t{cinfo.output_width} * 4);
    JSAMPROW row = ctx.row.data();
    while (cinfo.output_scanline < cinfo.output_height) {
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1)
            stopWith(reinterpret_cast<j_common_ptr>(&cinfo), "no row");
        if (cmyk) cmykToRgba(row, cinfo.output_width, cinfo.saw_Adobe_marker);
        ctx.sink->addRow(row);
    }
    return true;
}

}  // namespace

bool readJpeg(std::span<const std::uint8_t> bytes, ImageSink& sink) {
    JpegContext ctx;
    ctx.sink = &sink;
    jpeg_decompress_struct cinfo{};
    cinfo.err = jpeg_std_error(&ctx.errors);
    cinfo.client_data = &ctx;  // kept by jpeg_create_decompress
    ctx.errors.error_exit = onError;
    ctx.errors.emit_message = onMessage;
    ctx.progress.progress_monitor = onProgress;
    const bool ok = decodeRows(cinfo, ctx, bytes);
    jpeg_destroy_decompress(&cinfo);
    if (ok) return true;
    const bool memory =
        ctx.errors.msg_code == JERR_OUT_OF_MEMORY || ctx.errors.msg_code == JERR_NO_BACKING_STORE;
    return sink.fail(memory ? ImageSink::Failure::Kind::NoMemory : ImageSink::Failure::Kind::Damaged,
                     std::string("libjpeg: ") + ctx.message);
}

}  // namespace engine
