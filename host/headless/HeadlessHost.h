#pragma once
// The host without a window: a fixed time step, no device events, and frames drawn only when a
// screenshot asks for one (with whatever renderer the engine's render module holds).
#include <functional>
#include <memory>

#include "host/HostSettings.h"
#include "host/driver/DriverHost.h"

namespace hueworks::host {

class HeadlessHost : public DriverHost {
public:
    HeadlessHost(engine::Engine& engine, const HostSettings& settings);

    engine::Engine& engine() override { return engine_; }
    void runFrame() override;
    engine::Vector2 screenSize() const override { return size_; }
    void resize(int width, int height) override;
    bool saveScreenshot(const std::string& path, std::string* error) override;

    // Called after a resize (the off-screen surface is remade at the new size).
    void setResizeHook(std::function<void()> hook) { resizeHook_ = std::move(hook); }

    // Without a script: frames paced to real time until the game or a signal asks to quit.
    void runUntilQuit();

private:
    engine::Engine& engine_;
    double dt_;
    engine::Vector2 size_;
    std::function<void()> resizeHook_;
};

}  // namespace hueworks::host
