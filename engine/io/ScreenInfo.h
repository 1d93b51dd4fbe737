#pragma once
// The output surface as the host reports it: size in pixels, dots per inch, and the safe area
// (the part not covered by notches or bars; the whole screen unless the host narrows it).
#include <optional>

#include "engine/core/EngineModule.h"
#include "engine/math/Rect.h"

namespace engine {

class ScreenInfo : public EngineModule {
public:
    int width = 1080;
    int height = 1920;
    float dpi = 96.0f;
    std::optional<Rect> safeAreaOverride;

    Rect safeArea() const { return safeAreaOverride.value_or(Rect(0, 0, float(width), float(height))); }
};

}  // namespace engine
