/*
 * Feeds raw device events to an InputState and checks what a frame then reads: press and release
 * edges, touch phases, stick values and the device used last. Queued events become visible only
 * when beginFrame runs, and edges last for one frame, so each beginFrame here stands for a frame.
 * The last test covers HoldRepeat, which turns a held control into counted steps and needs only
 * the elapsed time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "engine/input/HoldRepeat.h"
#include "engine/input/InputState.h"

using namespace engine;

TEST(InputState, PressAndReleaseInOneFrameAreSpreadOverTwoFrames) {
    InputState in;
    in.queueMouseDown(0, {10, 20});
    in.queueMouseUp(0, {10, 20});
    // Takes the press but leaves the release for the next frame; applied together they would
    // cancel out, and a quick click would never read as held.
    in.beginFrame();
    EXPECT_TRUE(in.getMouseButtonDown(0));
    EXPECT_TRUE(in.getMouseButton(0));
    EXPECT_FALSE(in.getMouseButtonUp(0));
    in.beginFrame();
    EXPECT_FALSE(in.getMouseButtonDown(0));
    EXPECT_TRUE(in.getMouseButtonUp(0));
    EXPECT_FALSE(in.getMouseButton(0));
    in.beginFrame();
    EXPECT_FALSE(in.getMouseButtonUp(0));
    in.queueKeyDown("Escape");
    in.queueKeyUp("Escape");
    in.beginFrame();
    EXPECT_TRUE(in.getKeyDown("Escape"));
    in.beginFrame();
    EXPECT_TRUE(in.getKeyUp("Escape"));
}

TEST(InputState, TouchPhasesAreDerivedFromFingerSets) {
    InputState in;
    // Each call gives the full set of fingers now down. Phases come from comparing it with the set
    // before, matched by finger id.
    in.queueTouches({{0, {100, 100}}});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
    in.queueTouches({{0, {110, 100}}, {1, {300, 300}}});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.getTouch(0).deltaPosition, (Vector2{10, 0}));
    EXPECT_EQ(in.getTouch(1).phase, TouchPhase::Began);
    in.beginFrame();  // nothing new: both stationary
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Stationary);
    // Finger 0 is missing from this set, so it reads Ended for one frame, still in the list, and
    // is dropped by the beginFrame after that.
    in.queueTouches({{1, {300, 300}}});
    in.beginFrame();
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.acceleration(), (Vector3{0, -1, 0}));
}

TEST(InputState, PadButtonsHaveEdgesAndAQuickPressSpreadsOverTwoFrames) {
    InputState in;
    in.queuePadButton(PadButton::A, true);
    in.queuePadButton(PadButton::A, false);
    in.beginFrame();
    EXPECT_TRUE(in.getPadButtonDown(PadButton::A));
    EXPECT_TRUE(in.getPadButton(PadButton::A));
    EXPECT_FALSE(in.getPadButtonUp(PadButton::A));
    in.beginFrame();
    EXPECT_FALSE(in.getPadButtonDown(PadButton::A));
    EXPECT_FALSE(in.getPadButton(PadButton::A));
    EXPECT_TRUE(in.getPadButtonUp(PadButton::A));
    // A second "down" while held is no new press; an answered press is gone for the frame, not held.
    in.queuePadButton(PadButton::B, true);
    in.beginFrame();
    // Clears only the press edge for the rest of the frame; the button still reads as held.
    in.usePadButtonDown(PadButton::B);
    EXPECT_FALSE(in.getPadButtonDown(PadButton::B));
    EXPECT_TRUE(in.getPadButton(PadButton::B));
    in.queuePadButton(PadButton::B, true);
    in.beginFrame();
    EXPECT_FALSE(in.getPadButtonDown(PadButton::B));
}

TEST(InputState, PadAxesAreClampedAndSticksHaveADeadZone) {
    InputState in;
    in.queuePadAxis(PadAxis::LeftX, 3.f);
    in.queuePadAxis(PadAxis::TriggerLeft, -0.5f);
    // NaN would pass through a plain clamp by comparisons, so it has to be turned into 0
    // separately.
    in.queuePadAxis(PadAxis::RightY, std::numeric_limits<float>::quiet_NaN());
    in.queuePadAxis(PadAxis::LeftY, 0.1f);
    in.beginFrame();
    EXPECT_EQ(in.padAxis(PadAxis::LeftX), 1.f);
    EXPECT_EQ(in.padAxis(PadAxis::TriggerLeft), 0.f);  // triggers never read below rest
    EXPECT_EQ(in.padAxis(PadAxis::RightY), 0.f);
    // The dead zone is round: a small y beside a full x keeps the stick's direction, at full length.
    EXPECT_NEAR(in.padStick(PadStick::Left).x, 0.995f, 1e-3f);
    // The raw stick (1, 0.1) has length 1.005. Scaled back to length 1 it gives 0.995 and 0.0995,
    // and y changes sign because screen up is positive.
    EXPECT_NEAR(in.padStick(PadStick::Left).y, -0.0995f, 1e-3f);
    EXPECT_EQ(in.padStick(PadStick::Right), Vector2{});
    // Pushed down (positive, as the controller reports it) is down on the screen: y negative.
    EXPECT_EQ(Gamepad::stickVector(0, 1), (Vector2{0, -1}));
    // The length is about 0.14, inside the dead zone, so both parts become zero.
    EXPECT_EQ(Gamepad::stickVector(0.1f, 0.1f), Vector2{});
    // The numbers fit a dead zone of 0.2: (0.6 - 0.2) / (1 - 0.2) = 0.5, so the output starts from
    // zero at the edge instead of jumping.
    EXPECT_NEAR(Gamepad::stickVector(0.6f, 0).x, 0.5f, 1e-5f);  // rescaled from the dead zone's edge
}

TEST(InputState, TheLastDeviceIsWhatThePlayerTouchedLast) {
    struct Case {
        const char* what;
        std::function<void(InputState&)> act;
        InputDevice last;
    };
    // Where a stick or mouse case expects Keyboard, the movement is too small to count as use. A
    // stick at 0.3 is such a case although it lies outside the dead zone, so drift does not take
    // over from the keys.
    const std::vector<Case> cases = {
        {"a key", [](InputState& in) { in.queueKeyDown("Tab"); }, InputDevice::Keyboard},
        {"a pad button", [](InputState& in) { in.queuePadButton(PadButton::X, true); }, InputDevice::Gamepad},
        {"a stick pushed", [](InputState& in) { in.queuePadAxis(PadAxis::RightX, -0.8f); },
         InputDevice::Gamepad},
        {"a stick resting", [](InputState& in) { in.queuePadAxis(PadAxis::RightX, 0.3f); },
         InputDevice::Keyboard},
        {"a mouse nudge",
         [](InputState& in) {
             in.queueMouseMove({1, 1});
         },
         InputDevice::Keyboard},
        {"a mouse move",
         [](InputState& in) {
             in.queueMouseMove({40, 40});
         },
         InputDevice::Pointer},
        {"a wheel",
         [](InputState& in) {
             in.queueScroll({0, 1});
         },
         InputDevice::Pointer},
        {"a finger",
         [](InputState& in) {
             in.queueTouches({{0, {5, 5}}});
         },
         InputDevice::Pointer},
        {"a click",
         [](InputState& in) {
             in.queueMouseDown(0, {40, 40});
         },
         InputDevice::Pointer},
    };
    for (const Case& c : cases) {
        // A fresh state for each case, so no device carries over from the case before.
        InputState in;
        in.queueKeyDown("Left Shift");  // each case starts from the keys
        in.beginFrame();
        c.act(in);
        in.beginFrame();
        EXPECT_EQ(in.lastDevice(), c.last) << c.what;
    }
    EXPECT_EQ(Gamepad::buttonNamed("rightshoulder"), PadButton::RightShoulder);
    EXPECT_EQ(Gamepad::axisNamed("triggerleft"), PadAxis::TriggerLeft);
    // The side may come before or after the word trigger; a name that is not known gives nullopt.
    EXPECT_EQ(Gamepad::axisNamed("righttrigger"), PadAxis::TriggerRight);
    EXPECT_EQ(Gamepad::buttonNamed("z"), std::nullopt);
}

TEST(HoldRepeat, OneStepAtOnceThenAfterTheDelayOneEveryInterval) {
    HoldRepeat r(0.4f, 0.1f);
    EXPECT_EQ(r.update(false, 0.016f), 0);
    EXPECT_EQ(r.update(true, 0.016f), 1);
    int steps = 0;
    // The steps fall at 0.4 s, when the delay ends, and then every 0.1 s. At about 0.45 s only the
    // first of them has come.
    for (int i = 0; i < 15; ++i) steps += r.update(true, 0.03f);  // 0.45 s: the delay has passed
    EXPECT_EQ(steps, 1);
    steps = 0;
    // From about 0.45 s to 1.45 s the steps at 0.5, 0.6 and so on up to 1.4 fall due, which makes
    // ten.
    for (int i = 0; i < 50; ++i) steps += r.update(true, 0.02f);  // a second more: ten intervals
    EXPECT_EQ(steps, 10);
    // One update may return several steps: those at 1.5 to 1.9 all fall inside this half second.
    EXPECT_EQ(r.update(true, 0.5f), 5);  // a long frame catches up
    // Letting go drops the time held so far, so the next press steps at once and waits out the
    // full delay again.
    EXPECT_EQ(r.update(false, 0.016f), 0);
    EXPECT_EQ(r.update(true, 0.016f), 1);  // let go and pressed again: a step at once
}
