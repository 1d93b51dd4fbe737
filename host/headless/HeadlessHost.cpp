#include "host/headless/HeadlessHost.h"

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "host/QuitSignal.h"

namespace hueworks::host {

HeadlessHost::HeadlessHost(engine::Engine& engine, const HostOptions& options)
    : engine_(engine),
      dt_(options.fixedDt),
      size_(options.screenGiven() ? engine::Vector2(static_cast<float>(options.screenWidth),
                                                     static_cast<float>(options.screenHeight))
                                  : engine::Vector2(1080, 1920)) {}

void HeadlessHost::runFrame() { engine_.step(dt_); }

bool HeadlessHost::saveScreenshot(const std::string& path, std::string* error) {
    if (!capture_) {
        if (error) *error = "no pixel renderer in this host (nothing can draw the frame)";
        return false;
    }
    CapturedFrame frame;
    if (!capture_->capture(engine_, frame, error)) return false;
    return saveFramePng(frame, path, error);
}

void HeadlessHost::runUntilQuit() {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt_));
    while (!engine_.quitRequested() && !quitSignalled()) {
        runFrame();
        next += step;
        std::this_thread::sleep_until(next);
    }
}

}  // namespace hueworks::host
