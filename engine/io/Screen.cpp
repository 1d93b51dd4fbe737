/*
 * Reads and changes the current engine's ScreenInfo through info(), which gives null when no
 * engine runs; getters then return zeros or a default Rect, and setters change nothing.
 */
#include "engine/io/Screen.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/io/ScreenInfo.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

ScreenInfo* info() {
    if (!Engine::hasCurrent()) {
        Log::error("Screen used with no engine running");
        return nullptr;
    }
    return &Engine::current().get<ScreenInfo>();
}

}  // namespace

int Screen::width() {
    auto* s = info();
    return s ? s->width : 0;
}

int Screen::height() {
    auto* s = info();
    return s ? s->height : 0;
}

float Screen::dpi() {
    auto* s = info();
    return s ? s->dpi : 0.0f;
}

Rect Screen::safeArea() {
    auto* s = info();
    return s ? s->safeArea() : Rect();
}

void Screen::setSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::warning("screen size {}x{} refused", width, height);
        return;
    }
    if (auto* s = info()) s->width = width, s->height = height;
}

void Screen::setDpi(float dpi) {
    // Infinity would pass dpi > 0, so finiteness is tested too.
    if (!(std::isfinite(dpi) && dpi > 0)) {
        Log::warning("screen dpi {} refused", dpi);
        return;
    }
    if (auto* s = info()) s->dpi = dpi;
}

// Stored as given, and a later setSize() does not adjust it.
void Screen::setSafeArea(const Rect& area) {
    if (auto* s = info()) s->safeAreaOverride = area;
}

// With no override, safeArea() follows the current width and height again.
void Screen::clearSafeArea() {
    if (auto* s = info()) s->safeAreaOverride.reset();
}

}  // namespace engine
