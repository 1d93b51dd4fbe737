#pragma once
// The SDL pieces a run uses, kept together so they outlive the engine modules that point into
// them: the SDL runtime, the fonts, the off-screen target of the headless pixel renderer and the
// audio device. Create before the engine, destroy after it.
#include <memory>
#include <string>

#include "host/sdl/FontLibrary.h"
#include "host/sdl/OffscreenTarget.h"
#include "host/sdl/SdlAudio.h"
#include "host/sdl/SdlRuntime.h"

namespace engine {
class Engine;
}

namespace hueworks::host {

class SdlServices {
public:
    // video: a window will be opened. Fonts come from <assets>/fonts.
    SdlServices(bool video, const std::string& assetsDir);
    ~SdlServices();

    bool ok() const { return runtime_.ok(); }
    const std::string& error() const { return runtime_.error(); }
    const std::shared_ptr<FontLibrary>& fonts() const { return fonts_; }

    // Draws the engine's frames into an off-screen surface of the render module's screen size, with
    // real font metrics. False (logged) when SDL cannot; the null renderer stays.
    bool installOffscreenRenderer(engine::Engine& engine);
    // Real sound when a device opens; otherwise the null mixer stays (logged).
    void openAudio(engine::Engine& engine);

private:
    SdlRuntime runtime_;
    std::shared_ptr<FontLibrary> fonts_;
    std::unique_ptr<OffscreenTarget> offscreen_;
    std::unique_ptr<SdlAudio> audio_;
};

}  // namespace hueworks::host
