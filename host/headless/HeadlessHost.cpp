/*
 * Runs the engine without a window: a frame is one engine step of the fixed length dt_, whether
 * asked for through runFrame or by the loop in runUntilQuit. Real time affects only when a frame
 * starts, not how far it advances the game.
 */
#include "host/headless/HeadlessHost.h"

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/render/RenderModule.h"
#include "host/QuitSignal.h"
#include "host/Screenshot.h"

namespace hueworks::host {

HeadlessHost::HeadlessHost(engine::Engine& engine, const HostSettings& settings)
    : engine_(engine),
      dt_(settings.fixedDt),
      size_(settings.screenGiven() ? engine::Vector2(static_cast<float>(settings.screenWidth),
                                                     static_cast<float>(settings.screenHeight))
                                   : engine::Vector2(1080, 1920)) {
    engine.get<engine::RenderModule>().setScreenSize(static_cast<int>(size_.x), static_cast<int>(size_.y));
    engine.get<engine::ApplicationInfo>().quitProbe = [] { return quitSignalled(); };
}

void HeadlessHost::runFrame() {
    engine_.step(dt_);
}

void HeadlessHost::resize(int width, int height) {
    size_ = {static_cast<float>(width), static_cast<float>(height)};
    DriverHost::resize(width, height);
    // Called last, so the hook already sees the new size through screenSize().
    if (resizeHook_) resizeHook_();
}

bool HeadlessHost::saveScreenshot(const std::string& path, std::string* error) {
    // The host:: is needed: the bare name would find this member function instead of the free one.
    return host::saveScreenshot(engine_, path, error);
}

void HeadlessHost::runUntilQuit() {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt_));
    while (!engine_.quitRequested() && !quitSignalled()) {
        runFrame();
        // Deadlines add up from the start instead of from the end of each frame, so small delays
        // do not accumulate. After a slow frame sleep_until returns at once until the loop has
        // caught up.
        next += step;
        std::this_thread::sleep_until(next);
    }
}

}  // namespace hueworks::host
