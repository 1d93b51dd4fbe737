#pragma once
// The window sizes every screen is checked at, and the sweep that resizes the running engine to each,
// lets the screen settle and runs the layout audit. A screen's test opens the screen in the state to
// check and calls sweepLayout; an empty result means it fits at every size.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/Screen.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/LayoutAudit.h"

namespace testing_support {

struct WindowSize {
    int width, height;
};

// Phones from small to large, a tablet, desktop windows and monitors, an ultra-wide, 4K.
inline constexpr WindowSize kLayoutSizes[] = {{360, 640},   {540, 960},   {720, 1280},
                                              {1080, 1920}, {800, 1280},  {1280, 800},
                                              {1920, 1080}, {2560, 1080}, {3840, 2160}};

// options(): the audit's options once the screen has settled (e.g. the board's free rectangle).
inline std::vector<std::string> sweepLayout(engine::Engine& engine,
                                            const std::function<engine::LayoutAuditOptions()>& options = {},
                                            int settleFrames = 2) {
    std::vector<std::string> problems;
    for (const WindowSize& size : kLayoutSizes) {
        engine::Screen::setSize(size.width, size.height);
        engine.get<engine::RenderModule>().setScreenSize(size.width, size.height);
        for (int i = 0; i < settleFrames; ++i) engine.step(1.0 / 60.0);
        for (const std::string& p :
             engine::LayoutAudit::check(options ? options() : engine::LayoutAuditOptions{}))
            problems.push_back(std::to_string(size.width) + "x" + std::to_string(size.height) + ": " + p);
    }
    return problems;
}

}  // namespace testing_support
