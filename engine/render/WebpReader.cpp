// WebP files from outside through libwebp: the header first, then libwebp's own scaled decoding to the
// size asked for, fed in slices so a stop is heard; an animation gives its first frame.
#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <memory>

#include "engine/render/ImageSink.h"

namespace engine {
namespace {

// 64 KiB, the most that is decoded between two looks at sink.stopped(). A 150,000-byte file goes
// in as 65,536, 65,536 and 18,928 bytes.
constexpr std::size_t kSlice = 64 << 10;

struct DeleteDemux {
    void operator()(WebPDemuxer* d) const { WebPDemuxDelete(d); }
};
struct DeleteIDecoder {
    void operator()(WebPIDecoder* d) const { WebPIDelete(d); }
};

const char* statusText(VP8StatusCode status) {
    switch (status) {
        case VP8_STATUS_OUT_OF_MEMORY:
            return "out of memory";
        case VP8_STATUS_INVALID_PARAM:
            return "invalid parameter";
        case VP8_STATUS_BITSTREAM_ERROR:
            return "bitstream error";
        case VP8_STATUS_UNSUPPORTED_FEATURE:
            return "unsupported feature";
        case VP8_STATUS_NOT_ENOUGH_DATA:
            return "the file ends early";
        default:
            return "decoding failed";
    }
}

// Reports the status through the sink and passes on what fail() returns, so callers can return it
// directly. Only running out of memory gets its own kind; every other status counts as damage.
bool webpError(ImageSink& sink, VP8StatusCode status) {
    return sink.fail(status == VP8_STATUS_OUT_OF_MEMORY ? ImageSink::Failure::Kind::NoMemory
                                                        : ImageSink::Failure::Kind::Damaged,
                     std::string("libwebp: ") + statusText(status));
}

// One still image (a file, or an animation's first frame) at the size the sink wants.
bool decodeStill(std::span<const std::uint8_t> bytes, ImageSink& sink) {
    // Declared before the decoder, which writes into config.output and therefore must be destroyed
    // first.
    WebPDecoderConfig config;
    // Fails when the libwebp headers and the linked library disagree on their ABI version.
    if (!WebPInitDecoderConfig(&config))
        return sink.fail(ImageSink::Failure::Kind::Damaged, "libwebp: version");
    const VP8StatusCode header = WebPGetFeatures(bytes.data(), bytes.size(), &config.input);
    if (header != VP8_STATUS_OK) return webpError(sink, header);
    const int w = config.input.width, h = config.input.height;
    const ImageDecoder::Size wanted = sink.wanted();
    // Scaling only ever shrinks, and each side is capped by itself: a 4000 by 3000 image with 5000
    // by 750 wanted is decoded at 4000 by 750.
    if (wanted.width < w || wanted.height < h) {
        config.options.use_scaling = 1;
        config.options.scaled_width = std::min(wanted.width, w);
        config.options.scaled_height = std::min(wanted.height, h);
    }
    config.output.colorspace = MODE_RGBA;
    // Started without data; the bytes arrive through WebPIAppend(), which keeps its own copy of
    // what it still needs.
    std::unique_ptr<WebPIDecoder, DeleteIDecoder> decoder(WebPIDecode(nullptr, 0, &config));
    if (!decoder) return sink.fail(ImageSink::Failure::Kind::NoMemory, "libwebp could not start");
    VP8StatusCode status = VP8_STATUS_SUSPENDED;
    // SUSPENDED means libwebp wants more input, so the loop ends on success, on an error or when
    // the bytes run out. The last slice is cut to what remains.
    for (std::size_t at = 0; status == VP8_STATUS_SUSPENDED && at < bytes.size(); at += kSlice) {
        if (sink.stopped()) return WebPFreeDecBuffer(&config.output), false;
        status = WebPIAppend(decoder.get(), bytes.data() + at, std::min(kSlice, bytes.size() - at));
    }
    // The decoder goes before its output is read or freed. The pixels stay in config.output, which
    // this function must release itself.
    decoder.reset();
    if (status != VP8_STATUS_OK) {
        WebPFreeDecBuffer(&config.output);
        // Still suspended after the last slice means the data was cut short, so it is reported as
        // such and not as a general failure.
        return webpError(sink, status == VP8_STATUS_SUSPENDED ? VP8_STATUS_NOT_ENOUGH_DATA : status);
    }
    const WebPRGBABuffer& out = config.output.u.RGBA;
    sink.setRowSize(config.output.width, config.output.height);
    // Rows are found by stride, which may be larger than width * 4, and the buffer can be freed
    // only after the last one is handed over.
    for (int y = 0; y < config.output.height; ++y)
        sink.addRow(out.rgba + static_cast<std::size_t>(y) * out.stride);
    WebPFreeDecBuffer(&config.output);
    return true;
}

}  // namespace

bool readWebp(std::span<const std::uint8_t> bytes, ImageSink& sink) {
    WebPBitstreamFeatures features;
    const VP8StatusCode status = WebPGetFeatures(bytes.data(), bytes.size(), &features);
    if (status != VP8_STATUS_OK) return webpError(sink, status);
    if (!features.has_animation)
        return sink.begin(features.width, features.height) && decodeStill(bytes, sink);
    // Only points at the caller's bytes, which must stay in place while the demuxer is used.
    const WebPData data{bytes.data(), bytes.size()};
    std::unique_ptr<WebPDemuxer, DeleteDemux> demux(WebPDemux(&data));
    if (!demux) return sink.fail(ImageSink::Failure::Kind::Damaged, "libwebp: the animation cannot be read");
    WebPIterator frame;
    // Frame numbers start at 1; 0 would ask for the last frame.
    if (!WebPDemuxGetFrame(demux.get(), 1, &frame))
        return sink.fail(ImageSink::Failure::Kind::Damaged, "libwebp: the animation has no frame");
    const std::span<const std::uint8_t> first(frame.fragment.bytes, frame.fragment.size);
    // The sink is started with the frame's own size, the one decodeStill() will find in its bytes.
    // The iterator is released after decoding and before the demuxer goes.
    const bool ok = sink.begin(frame.width, frame.height) && decodeStill(first, sink);
    WebPDemuxReleaseIterator(&frame);
    return ok;
}

}  // namespace engine
