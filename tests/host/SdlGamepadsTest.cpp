// The window host with SDL's virtual joysticks, in a real X window under Xvfb: a controller plugged in
// while the game runs is opened through SDL's own mapping and drives the focus, its axes arrive, and
// unplugging it lets go of what it held; a plain joystick is a controller by SDL_GAMECONTROLLERCONFIG.
// The test binary runs itself under xvfb-run for the window cases.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "BuildConfig.h"
#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "host/sdl/SdlServices.h"
#include "host/sdl/SdlWindowHost.h"
#include "tests/integration/RunProgram.h"

namespace sdl_gamepads_test {

constexpr const char* kChild = "HUEWORKS_VIRTUAL_PAD_WINDOW";

// The GUID a virtual plain joystick of two axes and four buttons gets, with its name check zeroed so a
// mapping written for it matches (SDL matches such mappings whatever the check).
std::string plainJoystickGuid() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return "";
    const int at = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
    char text[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(at), text, sizeof text);
    SDL_JoystickDetachVirtual(at);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    std::string guid = text;
    if (guid.size() == 32) guid.replace(4, 4, "0000");
    return guid;
}

// The index of the device with this instance id now.
int deviceOf(SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
    return -1;
}

class SdlGamepadsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv(kChild)) GTEST_SKIP() << "runs under Xvfb, from SdlGamepadsUnderXvfb";
    }
    void run(hueworks::host::SdlWindowHost& host, int n = 3) {
        for (int i = 0; i < n; ++i) host.runFrame();
    }
};

// Disabled in the plain run: SdlGamepadsUnderXvfb runs it in its own X server.
TEST_F(SdlGamepadsWindow, DISABLED_AControllerPluggedInDrivesTheFocusAndUnpluggingItLetsGo) {
    const std::string guid = plainJoystickGuid();
    ASSERT_EQ(guid.size(), 32u);
    // a and b swapped on the plain joystick: its button 1 is the controller's A.
    ::setenv("SDL_GAMECONTROLLERCONFIG", (guid + ",Test Pad,a:b1,b:b0,x:b2,y:b3,leftx:a0,lefty:a1,").c_str(),
             1);
    hueworks::host::SdlServices sdl(true, HUEWORKS_SOURCE_DIR "/assets");
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    engine::Engine engine;
    engine.get<engine::ApplicationInfo>().setPersistentDataPath(::testing::TempDir());
    hueworks::host::HostSettings settings;
    settings.screenWidth = 400;
    settings.screenHeight = 300;
    hueworks::host::SdlWindowHost host(engine, settings, sdl.fonts());
    ASSERT_TRUE(host.ok()) << host.error();
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
    engine::Canvas* canvas = engine::Ui::pixelCanvas("Canvas");
    int pressed = 0;
    for (const char* name : {"top", "bottom"}) {
        auto* r = engine::Ui::place(name, canvas->transform(), {0.5f, name[0] == 't' ? 0.7f : 0.3f}, {0, 0},
                                    {200, 60});
        r->gameObject()->addComponent<engine::Image>();
        r->gameObject()->addComponent<engine::Button>()->onClick.addListener([&pressed] { ++pressed; });
    }
    run(host);

    // Plugged in while running: SDL's own mapping for it.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(device);
    ASSERT_NE(pad, nullptr);
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
    run(host);
    auto& nav = engine::FocusNavigator::current();
    auto press = [&](int button) {
        SDL_JoystickSetVirtualButton(pad, button, 1);
        run(host);
        SDL_JoystickSetVirtualButton(pad, button, 0);
        run(host);
    };
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_NE(nav.focused(), nullptr);
    EXPECT_EQ(nav.focused()->name(), "top");
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(nav.focused()->name(), "bottom");
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(engine.input().lastDevice(), engine::InputDevice::Gamepad);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    run(host);
    EXPECT_FLOAT_EQ(engine.input().padAxis(engine::PadAxis::LeftX), -1);
    EXPECT_FLOAT_EQ(engine.input().padAxis(engine::PadAxis::TriggerRight), 1);

    // Unplugged while holding X and a push: nothing stays held.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, 1);
    run(host);
    ASSERT_TRUE(engine.input().getPadButton(engine::PadButton::X));
    SDL_JoystickClose(pad);
    ASSERT_EQ(SDL_JoystickDetachVirtual(deviceOf(id)), 0);
    run(host, 4);
    EXPECT_FALSE(engine.input().getPadButton(engine::PadButton::X));
    EXPECT_EQ(engine.input().padAxis(engine::PadAxis::LeftX), 0);

    // A plain joystick, a controller by the mapping the environment gave.
    const int plain = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
    ASSERT_GE(plain, 0);
    ASSERT_TRUE(SDL_IsGameController(plain));
    SDL_Joystick* stick = SDL_JoystickOpen(plain);
    run(host);
    SDL_JoystickSetVirtualButton(stick, 1, 1);
    run(host);
    EXPECT_TRUE(engine.input().getPadButton(engine::PadButton::A));
    EXPECT_FALSE(engine.input().getPadButton(engine::PadButton::B));
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(deviceOf(SDL_JoystickGetDeviceInstanceID(plain)));
}

}  // namespace sdl_gamepads_test

TEST(SdlGamepadsUnderXvfb, TheWindowCasesPassInARealXWindow) {
    auto onPath = [](const char* program) {
        return integration::runCommand({"sh", "-c", std::string("command -v ") + program + " >/dev/null"})
                   .exitCode == 0;
    };
    if (!onPath("xvfb-run") || !onPath("xauth")) GTEST_SKIP() << "xvfb-run or xauth missing";
    char self[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    const auto r = integration::runCommand(
        {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24", self, "--gtest_filter=SdlGamepadsWindow.*",
         "--gtest_also_run_disabled_tests"},
        {{sdl_gamepads_test::kChild, "1"}, {"SDL_VIDEODRIVER", "x11"}, {"ASAN_OPTIONS", "detect_leaks=0"}});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("[  PASSED  ] 1 test"), std::string::npos) << r.out;
}
