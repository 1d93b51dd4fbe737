/*
 * Renders once more without stepping the engine, then passes the pixels through readPixels,
 * encodeToPNG and writeAllBytes, giving up at the first step that fails.
 */
#include "host/Screenshot.h"

#include "engine/core/Engine.h"
#include "engine/io/FileSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture2D.h"

namespace hueworks::host {

bool saveScreenshot(engine::Engine& engine, const std::string& path, std::string* error) {
    auto& render = engine.get<engine::RenderModule>();
    render.render();
    engine::Texture2D frame;
    if (!render.renderer().readPixels(frame)) {
        if (error) *error = "no pixel renderer in this build (the renderer keeps no pixels)";
        return false;
    }
    auto png = frame.encodeToPNG();
    // An empty PNG short-circuits the write, so nothing is written to path when encoding fails.
    if (!png.empty() && engine::FileSystem::writeAllBytes(path, png)) return true;
    if (error) *error = png.empty() ? "PNG encoding failed" : "cannot write '" + path + "'";
    return false;
}

}  // namespace hueworks::host
