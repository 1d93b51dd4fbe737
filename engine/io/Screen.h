#pragma once
// Screen size, dpi and safe area of the current engine. The host calls setSize when the window or
// the --screen option changes; everything else reads.
#include "engine/math/Rect.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Pixels, origin bottom-left.
    static Rect safeArea();

    // Non-positive sizes are refused (logged).
    static void setSize(int width, int height);
    static void setDpi(float dpi);
    static void setSafeArea(const Rect& area);
    static void clearSafeArea();
};

}  // namespace engine
