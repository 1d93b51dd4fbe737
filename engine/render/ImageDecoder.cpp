#include "engine/render/ImageDecoder.h"

#include <SDL_image.h>

#include <cstring>
#include <mutex>

#include "engine/log/Log.h"

namespace engine {
namespace {

using Probe = int (*)(SDL_RWops*);

struct Format {
    const char* name;
    Probe probe;
};

// Only formats with a signature: a file is never guessed into a format by trial decoding.
const Format kFormats[] = {{"PNG", IMG_isPNG}, {"JPEG", IMG_isJPG},  {"BMP", IMG_isBMP},
                           {"GIF", IMG_isGIF}, {"WebP", IMG_isWEBP}, {"TIFF", IMG_isTIF}};

void initOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP | IMG_INIT_TIF); });
}

SDL_RWops* open(std::span<const std::uint8_t> bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

std::string ImageDecoder::formatOf(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > kMaxFileBytes) return {};
    initOnce();
    SDL_RWops* rw = open(bytes);
    if (!rw) return {};
    std::string found;
    for (const Format& f : kFormats)
        if (f.probe(rw)) {
            found = f.name;
            break;
        }
    SDL_RWclose(rw);
    return found;
}

std::optional<ImageDecoder::Image> ImageDecoder::decode(std::span<const std::uint8_t> bytes,
                                                        std::string* error) {
    if (bytes.empty()) return setError(error, "the file is empty"), std::nullopt;
    if (bytes.size() > kMaxFileBytes)
        return setError(error, "the file is too large (over 64 MB)"), std::nullopt;
    const std::string format = formatOf(bytes);
    if (format.empty())
        return setError(error, "not an image file (PNG, JPEG, BMP, GIF or WebP)"), std::nullopt;
    SDL_RWops* rw = open(bytes);
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded)
        return setError(error, "the " + format + " file is damaged: " + SDL_GetError()), std::nullopt;
    // One known layout whatever the file held; a GIF's key colour becomes transparency.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return setError(error, std::string("the image could not be converted: ") + SDL_GetError()),
               std::nullopt;
    Image image;
    if (rgba->w <= 0 || rgba->h <= 0 || std::int64_t{rgba->w} * rgba->h > kMaxPixels) {
        setError(error,
                 "the image is too large (" + std::to_string(rgba->w) + "x" + std::to_string(rgba->h) + ")");
        SDL_FreeSurface(rgba);
        return std::nullopt;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            image.pixels.data() + static_cast<std::size_t>(y) * rgba->w,
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
