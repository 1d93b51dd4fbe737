/*
 * Starts SDL and the font library, then on request gives an engine a pixel renderer with font
 * metrics, or an audio device. If the runtime failed to start, fonts_ stays null and both later
 * calls return without touching the engine.
 */
#include "host/sdl/SdlServices.h"

#include "engine/core/Engine.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/render/RenderModule.h"
#include "host/sdl/SdlRenderer.h"

namespace hueworks::host {

SdlServices::SdlServices(bool video, const std::string& assetsDir) : runtime_(video) {
    if (!runtime_.ok()) {
        engine::Log::warning("SDL: {}", runtime_.error());
        return;
    }
    fonts_ = std::make_shared<FontLibrary>(engine::FileSystem::combine(assetsDir, "fonts"));
}

// runtime_ is declared first, so it is destroyed after all that is released here. The fonts are
// shared: they close here only if no renderer or metrics object still holds them.
SdlServices::~SdlServices() {
    audio_.reset();
    fonts_.reset();  // closes fonts before TTF_Quit
    offscreen_.reset();
}

bool SdlServices::installOffscreenRenderer(engine::Engine& engine) {
    if (!ok()) return false;
    auto& render = engine.get<engine::RenderModule>();
    // A resize installs a new pair: the old renderer lets go of the glyph pages before its target goes.
    render.setRenderer(std::make_unique<engine::NullRenderer>());
    offscreen_ = std::make_unique<OffscreenTarget>(render.screenWidth(), render.screenHeight());
    if (!offscreen_->ok()) {
        engine::Log::warning("no pixel renderer: screenshots are unavailable");
        offscreen_.reset();
        return false;
    }
    render.setRenderer(std::make_unique<SdlRenderer>(offscreen_->renderer(), fonts_, offscreen_->surface()));
    render.setFontMetrics(std::make_unique<SdlFontMetrics>(fonts_));
    return true;
}

void SdlServices::openAudio(engine::Engine& engine) {
    if (ok()) audio_ = SdlAudio::open(engine);
}

}  // namespace hueworks::host
