#pragma once
// The host without a window: a fixed time step, no device events, and (when a pixel renderer is
// given) a frame drawn only when a screenshot asks for it.
#include <memory>

#include "host/FrameCapture.h"
#include "host/HostOptions.h"
#include "host/driver/DriverHost.h"

namespace hueworks::host {

class HeadlessHost : public DriverHost {
public:
    HeadlessHost(engine::Engine& engine, const HostOptions& options);

    void setFrameCapture(std::unique_ptr<FrameCapture> capture) { capture_ = std::move(capture); }

    engine::Engine& engine() override { return engine_; }
    void runFrame() override;
    engine::Vector2 screenSize() const override { return size_; }
    bool saveScreenshot(const std::string& path, std::string* error) override;

    // Without a script: frames paced to real time until the game or a signal asks to quit.
    void runUntilQuit();

private:
    engine::Engine& engine_;
    double dt_;
    engine::Vector2 size_;
    std::unique_ptr<FrameCapture> capture_;
};

}  // namespace hueworks::host
