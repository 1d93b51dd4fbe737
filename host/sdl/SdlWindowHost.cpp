/*
 * Opens the window, picks a renderer for it and drives the engine one frame at a time. Each frame
 * drains the SDL events, steps the engine by the time elapsed, draws, presents and then waits
 * until the next frame is due. Size changes from events, resize() and start-up all go through
 * takeWindowSize(), which keeps the software target, the engine's screen size and the input
 * mapping in step. Window size and position are read from the preferences at the start and written
 * back on destruction and before going fullscreen.
 */
#include "host/sdl/SdlWindowHost.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/io/Application.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Prefs.h"
#include "engine/io/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderModule.h"
#include "host/QuitSignal.h"
#include "host/Screenshot.h"
#include "host/sdl/SdlRenderer.h"

namespace hueworks::host {
namespace {

// These keys tie one run to the next: under a changed key the saved size or position is no longer
// found, and the window opens with its defaults.
constexpr const char* kPrefW = "hueworks.window.width";
constexpr const char* kPrefH = "hueworks.window.height";
constexpr const char* kPrefX = "hueworks.window.x";
constexpr const char* kPrefY = "hueworks.window.y";

// A remembered place on a display that has since gone would open the window out of sight.
bool onSomeDisplay(const SDL_Rect& window) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        // Any overlap is enough: on a 1920 pixel wide display at 0, a window at x = 1900 still
        // counts. A display whose bounds cannot be read is passed over.
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_HasIntersection(&bounds, &window)) return true;
    }
    return false;
}

}  // namespace

// A failure returns early with error_ set and renderer_ still null, which is what ok() tests. The
// destructor still runs on such a half-built host, so it checks for the window and the renderer
// itself.
SdlWindowHost::SdlWindowHost(engine::Engine& engine, const HostSettings& settings,
                             std::shared_ptr<FontLibrary> fonts)
    : engine_(engine), overlay_(engine) {
    int w = settings.screenGiven() ? settings.screenWidth : engine::Prefs::getInt(kPrefW, kDefaultWidth);
    int h = settings.screenGiven() ? settings.screenHeight : engine::Prefs::getInt(kPrefH, kDefaultHeight);
    // A remembered size never exceeds the display (a smaller monitor, an edited preference file).
    SDL_Rect usable{0, 0, 8192, 8192};
    if (!settings.screenGiven()) SDL_GetDisplayUsableBounds(0, &usable);
    // The inner max keeps the upper bound at 64 or more, as std::clamp needs low <= high. A
    // remembered 2560x1440 on a display with 1920x1040 usable opens as 1920x1040.
    w = std::clamp(w, 64, std::max(64, usable.w));
    h = std::clamp(h, 64, std::max(64, usable.h));
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    // Both keys must be there, and the test uses the size just clamped; otherwise the window is
    // centred.
    if (engine::Prefs::hasKey(kPrefX) && engine::Prefs::hasKey(kPrefY) &&
        onSomeDisplay({engine::Prefs::getInt(kPrefX), engine::Prefs::getInt(kPrefY), w, h})) {
        x = engine::Prefs::getInt(kPrefX);
        y = engine::Prefs::getInt(kPrefY);
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // Warns only if SDL chose the driver by itself; with SDL_VIDEODRIVER set, the off-screen
    // window was asked for.
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy") &&
        !SDL_getenv("SDL_VIDEODRIVER"))
        engine::Log::warning(
            "no display found: the window is off-screen (run with --headless for a headless run)");
    window_ = SDL_CreateWindow("Hueworks", x, y, w, h, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    showIcon();
    // The software renderer draws through the surface fast path; any other renders on the window.
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = wanted && SDL_strcasecmp(wanted, "software") == 0;
    if (!software)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Reached with no renderer in two cases: software was asked for, or creating the accelerated
    // one failed. From here on, a non-null software_ means that the target owns renderer_.
    if (!renderer_) {
        software_ = std::make_unique<WindowSurfaceTarget>(window_);
        if (software_->ok()) renderer_ = software_->renderer();
    }
    if (!renderer_) {
        error_ = std::string("cannot create a renderer: ") + SDL_GetError();
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    engine::Log::info("window {}x{}, renderer {}{}", w, h, software_ ? "software (surface)" : info.name,
                      !software_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : "");
    // The fonts must be in place before installRenderer(), which passes fonts_ on, and the
    // renderer before takeWindowSize(), which asks it for its output size.
    fonts_ = std::move(fonts);
    installRenderer();
    engine_.get<engine::RenderModule>().setFontMetrics(std::make_unique<SdlFontMetrics>(fonts_));
    takeWindowSize();
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 && dpi > 0)
        engine::Screen::setDpi(dpi);
    // Taken last, so that the first frame's time step does not include the set-up above.
    lastCounter_ = SDL_GetPerformanceCounter();
    engine_.get<engine::ApplicationInfo>().quitProbe = [] { return quitSignalled() || windowCloseWaiting(); };
}

// Looks for a close request without taking it from the queue: the next frame's events still see it.
bool SdlWindowHost::windowCloseWaiting() {
    // The two queue checks below don't collect events from the system themselves, so this has to
    // come first.
    SDL_PumpEvents();
    if (SDL_HasEvent(SDL_QUIT)) return true;
    SDL_Event events[16];
    // With the same type as lower and upper bound, other events waiting in the queue take up none
    // of the 16 places. An error gives a negative count, and the loop is skipped.
    const int n = SDL_PeepEvents(events, 16, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < n; ++i)
        if (events[i].window.event == SDL_WINDOWEVENT_CLOSE) return true;
    return false;
}

// The program's icon in the task bar and the window's title bar (a desktop without the menu entry's).
void SdlWindowHost::showIcon() {
    const std::string& file = engine_.get<engine::ApplicationInfo>().iconFile;
    if (file.empty()) return;
    // Reads at most 1 MiB (1 << 20 bytes).
    const auto bytes = engine::FileSystem::readAllBytes(file, engine::ReadLimit::upTo(1 << 20));
    std::string why;
    const auto image = bytes ? engine::PngCodec::decode(*bytes, &why) : std::nullopt;
    if (!image) {
        engine::Log::warning("no window icon from {}{}", file, why.empty() ? "" : ": " + why);
        return;
    }
    // The surface borrows the image's pixels instead of copying them, so image must outlive it.
    // SDL_SetWindowIcon makes its own copy, which is why both can go afterwards. The pitch is in
    // bytes: 4 per pixel, so 256 for a 64 pixel wide icon.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<engine::Color32*>(image->pixels.data()), image->width,
                                           image->height, 32, image->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

// Takes things down in the reverse order of their use: the probe that polls SDL, the geometry
// while the window can still be asked, the engine's renderer, the SDL renderer or software target,
// and last the window.
SdlWindowHost::~SdlWindowHost() {
    engine_.get<engine::ApplicationInfo>().quitProbe = nullptr;
    rememberGeometry();
    if (renderer_) {
        // The engine's renderer draws on this SDL renderer: put the null one back first.
        if (auto* render = engine_.find<engine::RenderModule>())
            render->setRenderer(std::make_unique<engine::NullRenderer>());
        // In software mode the renderer belongs to software_, and destroying it here as well would
        // free it twice.
        if (!software_) SDL_DestroyRenderer(renderer_);
    }
    software_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

// Only a software target passes its surface, which turns on the renderer's direct pixel path;
// otherwise everything is drawn through SDL.
void SdlWindowHost::installRenderer() {
    engine_.get<engine::RenderModule>().setRenderer(
        std::make_unique<SdlRenderer>(renderer_, fonts_, software_ ? software_->surface() : nullptr));
}

void SdlWindowHost::takeWindowSize() {
    // When fit() returns true, the target's renderer is fetched again and a new engine renderer is
    // built on it, as the pointer held until now may no longer be the target's.
    if (software_ && software_->fit()) {
        renderer_ = software_->renderer();
        installRenderer();
    }
    int pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &pw, &ph);
    // The renderer's output size is in pixels and replaces the window size, which can be in other
    // units on a scaled display.
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    applySize(pw, ph);
}

engine::Vector2 SdlWindowHost::screenSize() const {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

void SdlWindowHost::applySize(int width, int height) {
    // An empty size is ignored, so the engine keeps its last usable one.
    if (width <= 0 || height <= 0) return;
    engine::Screen::setSize(width, height);
    engine_.get<engine::RenderModule>().setScreenSize(width, height);
    input_.setWindowSize(width, height);
}

void SdlWindowHost::resize(int width, int height) {
    if (!window_) return;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, width, height);
    takeWindowSize();  // the size-changed event that follows changes nothing more
}

void SdlWindowHost::toggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Must come before the switch: rememberGeometry() saves nothing in fullscreen, so quitting
    // from there keeps the windowed size and place stored here.
    if (!full) rememberGeometry();
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindowHost::rememberGeometry() {
    if (!window_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED)))
        return;
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowPosition(window_, &x, &y);
    engine::Prefs::setInt(kPrefW, w);
    engine::Prefs::setInt(kPrefH, h);
    engine::Prefs::setInt(kPrefX, x);
    engine::Prefs::setInt(kPrefY, y);
}

void SdlWindowHost::close() {
    closed_ = true;
    engine_.quit();  // quit callbacks run now; the loop (or a running script) ends after this frame
}

void SdlWindowHost::onWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine_.setApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine_.setApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag pairs each pause with one resume. A SHOWN event without a minimise before
            // it, as when the window first opens, resumes nothing.
            if (!minimized_) engine_.setApplicationPause(true);
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (minimized_) engine_.setApplicationPause(false);
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            takeWindowSize();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            close();
            break;
        default:
            break;
    }
}

// The first branch that matches takes the event, so the key press that toggles fullscreen never
// reaches the engine's input. Key repeats are left out of that test, or holding F11 would flip the
// mode over and over. The mapper sees only what the gamepads did not handle, and endEvents() runs
// once the queue is empty.
void SdlWindowHost::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            close();
        } else if (e.type == SDL_WINDOWEVENT) {
            onWindowEvent(e.window);
        } else if (e.type == SDL_KEYDOWN && !e.key.repeat &&
                   (e.key.keysym.sym == SDLK_F11 ||
                    (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
            toggleFullscreen();
        } else if (!gamepads_.handle(e, engine_.input())) {
            input_.handle(e, engine_.input());
        }
    }
    input_.endEvents(engine_.input());
}

void SdlWindowHost::runFrame() {
    pumpEvents();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto since = [&](Uint64 from) {
        return static_cast<double>(SDL_GetPerformanceCounter() - from) / frequency;
    };
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - lastCounter_) / frequency;
    lastCounter_ = now;
    // A long stall, such as 3 seconds, advances the game by 0.25 at most; the overlay below still
    // gets the unclamped dt.
    engine_.step(std::clamp(dt, 0.0, 0.25));
    const double logic = since(now);
    auto& render = engine_.get<engine::RenderModule>();
    render.render();
    const Uint64 presenting = SDL_GetPerformanceCounter();
    if (software_)
        software_->present();
    else
        SDL_RenderPresent(renderer_);
    // Time spent presenting counts as drawing, including any wait for vsync.
    overlay_.frame(logic, render.lastRenderTimes().list, render.lastRenderTimes().draw + since(presenting),
                   dt);
    // Without vsync (or minimised) keep to the target frame rate instead of spinning: frames are due
    // on a steady beat, so a late wake-up is made up by the next frame's shorter wait.
    int fps = engine::Application::targetFrameRate();
    const double budget = 1.0 / (fps > 0 ? fps : 60);
    const double clock = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
    // At 50 frames per second the budget is 0.02. With a frame due at 10.000 and the clock at
    // 10.005, the next is due at 10.020, a wait of 15 ms. At 10.030 the delay exceeds one budget,
    // so the beat restarts at 10.050 rather than rushing frames to catch up.
    nextFrame_ = nextFrame_ > 0 && clock - nextFrame_ < budget ? nextFrame_ + budget : clock + budget;
    // The cast drops the fraction, so 11.7 ms asks for 11. Waits of 1 ms or less are skipped.
    if (nextFrame_ - clock > 0.001) SDL_Delay(static_cast<Uint32>((nextFrame_ - clock) * 1000.0));
}

bool SdlWindowHost::saveScreenshot(const std::string& path, std::string* error) {
    // The host:: is needed: inside the class the plain name finds this two-argument member, not
    // the free function.
    return host::saveScreenshot(engine_, path, error);
}

void SdlWindowHost::runUntilQuit() {
    // Checked between frames only, so a frame in which a quit is requested still runs to its end.
    while (!closed_ && !engine_.quitRequested() && !engine::Application::isQuitting() && !quitSignalled())
        runFrame();
}

}  // namespace hueworks::host
