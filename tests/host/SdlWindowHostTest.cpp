// The window host on SDL's dummy video driver: window events become focus and pause events,
// closing quits, the geometry is kept in the preferences, F11 toggles fullscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BuildConfig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/io/Application.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Prefs.h"
#include "engine/io/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "host/sdl/SdlServices.h"
#include "host/sdl/SdlWindowHost.h"

namespace {

// Runs the SDL window host frame by frame and checks what the engine reports afterwards. The tests
// build the SDL services first, then an engine, then the host, and skip when SDL has no video.
// They act on the window by queueing SDL events or calling SDL directly, and the next runFrame
// carries the change into the engine. Two small behaviours record what game code sees, while
// anyWindow finds the SDL window by its id. The preferences in the temp folder are the state that
// passes from one host to the next.
class AppEvents : public engine::Behaviour {
public:
    // Borrowed from the test, and set before the first event: the callbacks use it without a null
    // check.
    std::vector<std::string>* log = nullptr;

protected:
    void onApplicationFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
    void onApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
};

// Copies the list of dropped files at each update, so a path still listed in a second frame would
// be recorded twice.
class DropLog : public engine::Behaviour {
public:
    std::vector<std::string> seen;

protected:
    void update() override {
        for (const auto& path : engine::Input::droppedFiles()) seen.push_back(path);
    }
};

// Queues the event without changing the window itself: a pushed MINIMIZED leaves the real window
// as it was. SDL copies the event, so the local may go out of scope, and nothing reacts until the
// queue is next read.
void pushWindowEvent(SDL_Window* window, Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&e);
}

// SDL window ids count up from 1, so this returns the live window with the lowest id below 64, or
// null if there is none. The tests keep one window open at a time, which makes the answer
// unambiguous.
SDL_Window* anyWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// SDL's dummy video driver: windows and their events without a display, and without loading a GL
// stack (whose own leaks would trip the sanitizer build).
class SdlWindowHostTest : public ::testing::Test {
protected:
    static inline std::string saved_;
    // Tells a variable that was unset from one that was set but empty, so the teardown can restore
    // either.
    static inline bool hadDriver_ = false;
    static void SetUpTestSuite() {
        const char* was = std::getenv("SDL_VIDEODRIVER");
        hadDriver_ = was != nullptr;
        // Copied before setenv runs, because the pointer from getenv may not survive a change to
        // the environment.
        saved_ = was ? was : "";
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    static void TearDownTestSuite() {
        if (hadDriver_)
            ::setenv("SDL_VIDEODRIVER", saved_.c_str(), 1);
        else
            ::unsetenv("SDL_VIDEODRIVER");
    }
    // SDL, then an engine with a temp data folder, then a 540x960 window on them.
    struct Window {
        // Declaration order matters: members are destroyed in reverse, so the host goes before the
        // engine and the SDL services it was built on. The host is a pointer so that a test can
        // check sdl.ok() before opening a window.
        hueworks::host::SdlServices sdl{true, HUEWORKS_SOURCE_DIR "/assets"};
        engine::Engine engine;
        std::unique_ptr<hueworks::host::SdlWindowHost> host;
        hueworks::host::SdlWindowHost& open() {
            // The data folder is set before the host is built, since the host takes its geometry
            // from the preferences while it is being constructed.
            engine.get<engine::ApplicationInfo>().setPersistentDataPath(::testing::TempDir());
            hueworks::host::HostSettings settings;
            settings.screenWidth = 540;
            settings.screenHeight = 960;
            host = std::make_unique<hueworks::host::SdlWindowHost>(engine, settings, sdl.fonts());
            return *host;
        }
    };
};

}  // namespace

TEST_F(SdlWindowHostTest, WindowEventsReachTheGameAndClosingEndsTheLoop) {
    hueworks::host::SdlServices sdl(true, HUEWORKS_SOURCE_DIR "/assets");
    if (!sdl.ok()) GTEST_SKIP() << "no SDL video: " << sdl.error();
    engine::Engine engine;
    engine.get<engine::ApplicationInfo>().setPersistentDataPath(::testing::TempDir());
    std::vector<std::string> log;
    // Hooked up before the host exists, so even an event from the opening of the window would land
    // in the log and fail the exact comparison below.
    engine::GameObject::create("Events")->addComponent<AppEvents>()->log = &log;
    hueworks::host::HostSettings settings;
    settings.screenWidth = 300;
    settings.screenHeight = 400;
    hueworks::host::SdlWindowHost host(engine, settings, sdl.fonts());
    ASSERT_TRUE(host.ok()) << host.error();
    EXPECT_EQ(engine::Screen::width(), 300);
    EXPECT_EQ(engine::Screen::height(), 400);
    host.runFrame();

    SDL_Window* window = anyWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Hueworks");
    pushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED);
    host.runFrame();
    pushWindowEvent(window, SDL_WINDOWEVENT_RESTORED);
    pushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED);
    host.runFrame();
    host.runFrame();
    // Not the order of pushing: RESTORED was queued before FOCUS_GAINED, yet the game hears focus
    // before resume. The exact list also fails if the extra frame repeats an event.
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));

    // A file dropped on the window reaches the game for one frame; dragged text does not.
    auto* drops = engine::GameObject::create("Drops")->addComponent<DropLog>();
    // Both events carry the same path, so only their type can tell them apart.
    for (Uint32 type : {Uint32(SDL_DROPTEXT), Uint32(SDL_DROPFILE)}) {
        SDL_Event drop{};
        drop.type = type;
        // Allocated with SDL's allocator because whoever receives a drop event releases the string
        // with SDL_free; a literal could not be freed.
        drop.drop.file = SDL_strdup("/home/player/Pictures/cat photo.jpg");
        drop.drop.windowID = SDL_GetWindowID(window);
        SDL_PushEvent(&drop);
    }
    host.runFrame();
    // The second frame shows that the list was emptied: a leftover path would be seen twice.
    host.runFrame();
    EXPECT_EQ(drops->seen, (std::vector<std::string>{"/home/player/Pictures/cat photo.jpg"}));

    // Long work inside a frame sees the window's close without taking it from the queue.
    EXPECT_FALSE(engine::Application::quitPending());
    pushWindowEvent(window, SDL_WINDOWEVENT_CLOSE);
    // The check above has just probed, so without this reset the next call could fall within the
    // pacing and miss the close.
    engine.get<engine::ApplicationInfo>().lastQuitProbe = {};  // past the probe's 50 ms pacing
    EXPECT_TRUE(engine::Application::quitPending());
    // Would not return if quitPending had taken the close event out of the queue.
    host.runUntilQuit();  // returns once the close is seen
    EXPECT_TRUE(engine.quitRequested());
}

// Three hosts follow one another on one engine. The inner scopes matter: a host writes its
// geometry back when it is destroyed, so the preferences can be checked only after the brace.
TEST_F(SdlWindowHostTest, GeometryIsRememberedAndF11TogglesFullscreen) {
    hueworks::host::SdlServices sdl(true, HUEWORKS_SOURCE_DIR "/assets");
    if (!sdl.ok()) GTEST_SKIP() << "no SDL video: " << sdl.error();
    engine::Engine engine;
    engine.get<engine::ApplicationInfo>().setPersistentDataPath(::testing::TempDir());
    engine::Prefs::setInt("hueworks.window.width", 320);
    engine::Prefs::setInt("hueworks.window.height", 480);
    hueworks::host::HostSettings settings;
    {
        hueworks::host::SdlWindowHost host(engine, settings, sdl.fonts());
        ASSERT_TRUE(host.ok()) << host.error();
        EXPECT_EQ(engine::Screen::width(), 320) << "size from the preferences";
        EXPECT_EQ(engine::Screen::height(), 480);
        SDL_Window* window = anyWindow();
        ASSERT_NE(window, nullptr);
        // Resizes behind the host's back; the frame that follows lets it notice 350x500 before it
        // closes.
        SDL_SetWindowSize(window, 350, 500);
        host.runFrame();
    }
    EXPECT_EQ(engine::Prefs::getInt("hueworks.window.width"), 350) << "written back when the window closes";
    EXPECT_EQ(engine::Prefs::getInt("hueworks.window.height"), 500);
    {
        hueworks::host::SdlWindowHost host(engine, settings, sdl.fonts());
        ASSERT_TRUE(host.ok()) << host.error();
        SDL_Event f11{};
        f11.type = SDL_KEYDOWN;
        f11.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&f11);
        host.runFrame();
        EXPECT_TRUE(SDL_GetWindowFlags(anyWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    // Still 350 from the first host: the second one closed while fullscreen and left the windowed
    // size alone.
    EXPECT_EQ(engine::Prefs::getInt("hueworks.window.width"), 350) << "the fullscreen size is not kept";

    engine::Prefs::setInt("hueworks.window.x", 100000);  // a display that is gone
    engine::Prefs::setInt("hueworks.window.y", 100000);
    // 1 << 30 is 1073741824, far wider than a display, and the height below is negative, so both
    // ends of the size range are tried at once.
    engine::Prefs::setInt("hueworks.window.width", 1 << 30);
    engine::Prefs::setInt("hueworks.window.height", -5);
    hueworks::host::SdlWindowHost host(engine, settings, sdl.fonts());
    ASSERT_TRUE(host.ok()) << host.error();
    int x = 0, y = 0, w = 0, h = 0;
    // Read without running a frame: the bad values have to be corrected while the window is being
    // opened.
    SDL_GetWindowPosition(anyWindow(), &x, &y);
    SDL_GetWindowSize(anyWindow(), &w, &h);
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    // Strictly less, so the window's top left corner lies before the display's right and bottom
    // edges.
    EXPECT_LT(x, display.x + display.w);
    EXPECT_LT(y, display.y + display.h);
    EXPECT_LE(w, display.w);
    // A height of -5 is raised to the smallest one accepted, 64.
    EXPECT_EQ(h, 64);
}

// The driver's resize and the window's own size change take the same path: canvases refit in the
// next frame.
TEST_F(SdlWindowHostTest, ResizesFromTheDriverAndTheWindowRefitTheCanvases) {
    Window window;
    if (!window.sdl.ok()) GTEST_SKIP() << "no SDL video: " << window.sdl.error();
    hueworks::host::SdlWindowHost& host = window.open();
    ASSERT_TRUE(host.ok()) << host.error();
    engine::Canvas* canvas = engine::Ui::canvas("Design");
    host.resize(1280, 800);
    host.runFrame();
    EXPECT_EQ(engine::Screen::width(), 1280);
    // The canvas keeps the window's shape with 1920 units on the longer side: 1280x800 is scaled
    // by 1.5 to 1920x1200, and 540x960 below by 2 to 1080x1920.
    EXPECT_EQ(engine::Ui::size(canvas), (engine::Vector2{1920, 1200}));
    SDL_SetWindowSize(anyWindow(), 540, 960);
    host.runFrame();
    EXPECT_EQ(engine::Screen::height(), 960);
    EXPECT_EQ(engine::Ui::size(canvas), (engine::Vector2{1080, 1920}));
}

TEST_F(SdlWindowHostTest, TheSoftwareRendererDrawsThroughASurfaceOfTheWindowsSize) {
    // Set before the window opens, because SDL reads this hint when it creates the renderer.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    Window window;
    if (!window.sdl.ok()) GTEST_SKIP() << "no SDL video: " << window.sdl.error();
    hueworks::host::SdlWindowHost& host = window.open();
    // Hints hold for the whole process, so this one is changed back before the assertion below can
    // leave the test.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    ASSERT_TRUE(host.ok()) << host.error();
    auto* camera = engine::GameObject::create("Main Camera")->addComponent<engine::Camera>();
    // Blue, so a quad that was left out shows up as a wrong pixel.
    camera->backgroundColor = engine::Color(0, 0, 1, 1);
    camera->transform()->setPosition({0, 0, -10});
    // A textured quad a thousand times the screen (a zoomed-in veil): SDL's software triangles left
    // such quads out.
    auto texture = std::make_shared<engine::Texture2D>(2, 1);
    // The two texels differ by one step of blue, enough to tell which was drawn and to catch any
    // blending between them.
    texture->setPixels32(std::vector<engine::Color32>{{255, 0, 0, 255}, {255, 0, 1, 255}});
    auto* huge = engine::GameObject::create("huge")->addComponent<engine::SpriteRenderer>();
    // At 0.0002 pixels per unit the two texels span 2 / 0.0002 = 10000 units. The right one covers
    // 0 to 5000, and the shift by -2500 centres it on the camera.
    huge->setSprite(engine::Sprite::create(texture, {0, 0, 2, 1}, {0.5f, 0.5f}, 0.0002f));
    huge->transform()->setPosition({-2500, 0, 0});  // its right texel over the whole view
    const std::string path = ::testing::TempDir() + "software-window.png";
    // Draws a frame, saves it and decodes the file again. A failed decode gives an empty image, on
    // which at() throws instead of reading out of bounds.
    auto shot = [&] {
        host.runFrame();
        std::string error;
        EXPECT_TRUE(host.saveScreenshot(path, &error)) << error;
        auto image = engine::PngCodec::decode(*engine::FileSystem::readAllBytes(path));
        EXPECT_TRUE(image);
        return image ? *image : engine::PngCodec::Image{};
    };
    auto first = shot();
    EXPECT_EQ(first.width, 540);
    // Half the pixel count is the start of the middle row: 540 * 960 / 2 = 259200, which is row
    // 480, column 0. The left edge must be covered too.
    EXPECT_EQ(first.pixels.at(first.pixels.size() / 2), engine::Color32(255, 0, 1, 255));
    // The same host draws again at a new size, so a surface kept from the first shot would give
    // the wrong dimensions.
    host.resize(300, 200);
    auto resized = shot();
    EXPECT_EQ(resized.width, 300);
    EXPECT_EQ(resized.height, 200);
    EXPECT_EQ(resized.pixels.at(resized.pixels.size() / 2), engine::Color32(255, 0, 1, 255));
}
