// BMP files from outside: the size from the header, then SDL's loader (every bit depth and RLE), the
// pixels converted to RGBA a strip at a time so a big indexed image never exists twice at full size.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/render/ImageSink.h"

namespace engine {
namespace {

constexpr int kStripRows = 64;

std::int64_t little(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + i];
    return bytes == 2 ? static_cast<std::int16_t>(v) : static_cast<std::int32_t>(v);
}

// Width and height from the file and info headers (the old 12-byte form has 16-bit sides).
bool readSize(std::span<const std::uint8_t> bytes, std::int64_t& w, std::int64_t& h) {
    if (bytes.size() < 26) return false;
    const bool old = little(bytes, 14, 4) == 12;
    w = little(bytes, 18, old ? 2 : 4);
    h = std::llabs(little(bytes, old ? 20 : 22, old ? 2 : 4));  // negative: stored top to bottom
    return true;
}

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

bool emitRows(SDL_Surface* loaded, ImageSink& sink) {
    for (int y = 0; y < loaded->h; y += kStripRows) {
        if (sink.stopped()) return false;
        const int rows = std::min(kStripRows, loaded->h - y);
        SurfacePtr strip(SDL_CreateRGBSurfaceWithFormatFrom(
            static_cast<std::uint8_t*>(loaded->pixels) + y * loaded->pitch, loaded->w, rows,
            loaded->format->BitsPerPixel, loaded->pitch, loaded->format->format));
        if (strip && loaded->format->palette) SDL_SetSurfacePalette(strip.get(), loaded->format->palette);
        SurfacePtr rgba(strip ? SDL_ConvertSurfaceFormat(strip.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
        if (!rgba)
            return sink.fail(ImageSink::Failure::Kind::NoMemory, std::string("SDL: ") + SDL_GetError());
        for (int r = 0; r < rows; ++r)
            sink.addRow(static_cast<const std::uint8_t*>(rgba->pixels) + r * rgba->pitch);
    }
    return true;
}

}  // namespace

bool readBmp(std::span<const std::uint8_t> bytes, ImageSink& sink) {
    std::int64_t w = 0, h = 0;
    if (!readSize(bytes, w, h))
        return sink.fail(ImageSink::Failure::Kind::Damaged, "the header is cut short");
    const auto side = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, -1, 1 << 30));
    };
    if (!sink.begin(side(w), side(h))) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr loaded(rw ? SDL_LoadBMP_RW(rw, 1) : nullptr);
    if (!loaded) return sink.fail(ImageSink::Failure::Kind::Damaged, std::string("SDL: ") + SDL_GetError());
    if (loaded->w != w || loaded->h != h)
        return sink.fail(ImageSink::Failure::Kind::Damaged, "SDL: the size differs");
    return emitRows(loaded.get(), sink);
}

}  // namespace engine
