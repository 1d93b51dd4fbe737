#pragma once
// The desktop host: a resizable "Hueworks" window (size and position kept in the preferences),
// vsync where the driver offers it, window events as application focus and pause, F11 or
// Alt+Enter for fullscreen, gamepads plugged in and out while it runs, and closing the window as a
// clean quit.
#include <SDL.h>

#include <memory>
#include <string>

#include "host/FrameOverlay.h"
#include "host/HostSettings.h"
#include "host/driver/DriverHost.h"
#include "host/sdl/FontLibrary.h"
#include "host/sdl/SdlGamepads.h"
#include "host/sdl/SdlInputMapper.h"
#include "host/sdl/WindowSurfaceTarget.h"

namespace hueworks::host {

class SdlWindowHost : public DriverHost {
public:
    static constexpr int kDefaultWidth = 540, kDefaultHeight = 960;

    SdlWindowHost(engine::Engine& engine, const HostSettings& settings, std::shared_ptr<FontLibrary> fonts);
    ~SdlWindowHost() override;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    engine::Engine& engine() override { return engine_; }
    // Events, one engine step of the real time since the last frame, draw and present.
    void runFrame() override;
    engine::Vector2 screenSize() const override;
    // Leaves full screen if need be, sizes the window and takes its new size at once.
    void resize(int width, int height) override;
    bool saveScreenshot(const std::string& path, std::string* error) override;
    // Until the window closes, the game quits or a signal arrives.
    void runUntilQuit();

private:
    static bool windowCloseWaiting();
    void pumpEvents();
    void onWindowEvent(const SDL_WindowEvent& e);
    void toggleFullscreen();
    void showIcon();
    void close();
    void applySize(int width, int height);
    // The window's size in pixels, after fitting the software target to it.
    void takeWindowSize();
    void installRenderer();
    void rememberGeometry();

    engine::Engine& engine_;
    FrameOverlay overlay_;  // F3
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;               // the window's, or the software target's
    std::unique_ptr<WindowSurfaceTarget> software_;  // set when drawing in software
    std::shared_ptr<FontLibrary> fonts_;
    SdlInputMapper input_;
    SdlGamepads gamepads_;
    std::string error_;
    Uint64 lastCounter_ = 0;
    double nextFrame_ = 0;  // when the next frame is due (seconds on the performance counter)
    bool closed_ = false;
    bool minimized_ = false;
};

}  // namespace hueworks::host
