#pragma once
// Image files of the formats players import, written by SDL2_image (and SDL for BMP) so that tests
// read real files: a JPEG, an 8-bit palette PNG, a BMP.
#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <string>

#include "engine/math/Color32.h"

namespace hueworks_test {

using PixelAt = std::function<engine::Color32(int x, int y)>;

inline SDL_Surface* rgbaSurface(int w, int h, const PixelAt& at) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const engine::Color32 c = at(x, y);
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return s;
}

inline bool writeJpeg(const std::string& path, int w, int h, const PixelAt& at) {
    SDL_Surface* s = rgbaSurface(w, h, at);
    const bool ok = IMG_SaveJPG(s, path.c_str(), 90) == 0;
    SDL_FreeSurface(s);
    return ok;
}

inline bool writeBmp(const std::string& path, int w, int h, const PixelAt& at) {
    SDL_Surface* s = rgbaSurface(w, h, at);
    const bool ok = SDL_SaveBMP(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// An 8-bit indexed PNG: pixel (x, y) takes palette entry index(x, y).
inline bool writePalettePng(const std::string& path, int w, int h,
                            const std::vector<engine::Color32>& palette,
                            const std::function<int(int, int)>& index) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
    std::vector<SDL_Color> colours;
    for (const auto& c : palette) colours.push_back({c.r, c.g, c.b, c.a});
    SDL_SetPaletteColors(s->format->palette, colours.data(), 0, static_cast<int>(colours.size()));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint8*>(s->pixels)[y * s->pitch + x] = static_cast<Uint8>(index(x, y));
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace hueworks_test
