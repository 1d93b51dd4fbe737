// GIF files from outside through giflib: the first frame only, read record by record (an animation's
// later frames are never decoded), its key colour becoming transparency.
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/ImageSink.h"

namespace engine {
namespace {

// The read position giflib advances through readData; at never passes bytes.size(), so the
// subtraction there cannot wrap.
struct GifInput {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// Near the end it hands over what is left: with 10 bytes, at 7 and 5 wanted, it copies 3 and
// returns 3. giflib sees the short count and reports a read error.
int readData(GifFileType* gif, GifByteType* out, int length) {
    auto* in = static_cast<GifInput*>(gif->UserData);
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)), in->bytes.size() - in->at);
    std::memcpy(out, in->bytes.data() + in->at, n);
    in->at += n;
    return static_cast<int>(n);
}

struct CloseGif {
    void operator()(GifFileType* gif) const {
        // A close error is dropped, as the outcome has already been reported through the sink.
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifPtr = std::unique_ptr<GifFileType, CloseGif>;

bool gifError(ImageSink& sink, int code) {
    // The text can be null for a code giflib does not know, and a null must not reach std::string.
    const char* text = GifErrorString(code);
    return sink.fail(code == D_GIF_ERR_NOT_ENOUGH_MEM ? ImageSink::Failure::Kind::NoMemory
                                                      : ImageSink::Failure::Kind::Damaged,
                     std::string("giflib: ") + (text ? text : "unknown error"));
}

// Indices past the colour table (which giflib does not check) read as opaque black.
std::array<std::uint32_t, 256> paletteOf(const ColorMapObject& map, int transparent) {
    // Always 256 entries, so any 8-bit pixel can index it without a check.
    std::array<std::uint32_t, 256> rgba{};
    for (int i = 0; i < 256; ++i) {
        std::uint8_t px[4] = {0, 0, 0, 255};
        if (i < map.ColorCount)
            px[0] = map.Colors[i].Red, px[1] = map.Colors[i].Green, px[2] = map.Colors[i].Blue;
        // NO_TRANSPARENT_COLOR is negative and so matches no entry.
        if (i == transparent) px[3] = 0;
        // Copying bytes keeps red, green, blue, alpha in that memory order on any byte order,
        // which emit depends on when it passes the row on as bytes.
        std::memcpy(&rgba[i], px, 4);
    }
    return rgba;
}

// Decodes the image whose descriptor comes next and passes it to the sink from top to bottom. Rows
// of a plain image go out as they are decoded, so the sink may already hold some when an error
// turns up; an interlaced image is sent only after all its rows have decoded.
bool readFrame(GifFileType* gif, ImageSink& sink, int transparent) {
    if (DGifGetImageDesc(gif) == GIF_ERROR) return gifError(sink, gif->Error);
    const GifImageDesc& desc = gif->Image;
    // Comes before the buffers are allocated, so a size the sink refuses costs no memory.
    if (!sink.begin(desc.Width, desc.Height)) return false;
    // A frame's own colour table takes precedence over the file's shared one.
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!map || !map->Colors)
        return sink.fail(ImageSink::Failure::Kind::Damaged, "the frame has no colour table");
    const auto palette = paletteOf(*map, transparent);
    const auto w = static_cast<std::size_t>(desc.Width), h = static_cast<std::size_t>(desc.Height);
    // Interlaced rows come in four passes over the frame, so only those need every row at once.
    std::vector<GifPixelType> indices(desc.Interlace ? w * h : w);
    auto line = [&](std::size_t y) { return indices.data() + (desc.Interlace ? y * w : 0); };
    std::vector<std::uint32_t> row(w);
    auto emit = [&](std::size_t y) {
        const GifPixelType* in = line(y);
        for (std::size_t x = 0; x < w; ++x) row[x] = palette[in[x]];
        sink.addRow(reinterpret_cast<const std::uint8_t*>(row.data()));
    };
    // For 10 rows the passes decode 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7 and 9. A pass
    // that starts beyond the last row does nothing.
    static constexpr std::size_t kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
    const int passes = desc.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t y = desc.Interlace ? kStart[pass] : 0; y < h;
             y += desc.Interlace ? kStep[pass] : 1) {
            // Asked before each row, so a sink that has stopped ends the decoding early.
            if (sink.stopped()) return false;
            if (DGifGetLine(gif, line(y), desc.Width) == GIF_ERROR) return gifError(sink, gif->Error);
            if (!desc.Interlace) emit(y);
        }
    // addRow is given no row number, so the rows must be sent in order once every pass is done.
    if (desc.Interlace)
        for (std::size_t y = 0; y < h; ++y) emit(y);
    return true;
}

}  // namespace

bool readGif(std::span<const std::uint8_t> bytes, ImageSink& sink) {
    // Declared before gif so that it outlives the handle, which keeps a pointer to it.
    GifInput input{bytes};
    int error = 0;
    GifPtr gif(DGifOpen(&input, readData, &error));
    if (!gif) return gifError(sink, error);
    // The key colour arrives in an extension ahead of its image, so it is remembered here until
    // the image record turns up.
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return gifError(sink, gif->Error);
        if (type == IMAGE_DESC_RECORD_TYPE) return readFrame(gif.get(), sink, transparent);
        if (type == TERMINATE_RECORD_TYPE)
            return sink.fail(ImageSink::Failure::Kind::Damaged, "the file holds no frame");
        if (type != EXTENSION_RECORD_TYPE) continue;
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) return gifError(sink, gif->Error);
        // block[0] is the length of the data after it, so four bytes are known to be there before
        // they are parsed.
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
            GraphicsControlBlock gcb{};
            if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK) transparent = gcb.TransparentColor;
        }
        // The remaining sub-blocks must be read up to the null that ends them, or the next record
        // type would be read from the middle of the extension.
        while (block)
            if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) return gifError(sink, gif->Error);
    }
}

}  // namespace engine
