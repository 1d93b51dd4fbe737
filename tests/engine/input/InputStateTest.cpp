/*
 * Checks how queued mouse, key and touch events turn into per-frame state. Events have no effect
 * until beginFrame takes them in, and each further call moves the state on by one frame.
 */
#include <gtest/gtest.h>

#include "engine/input/InputState.h"

using namespace engine;

TEST(InputState, PressAndReleaseInOneFrameAreSpreadOverTwoFrames) {
    InputState in;
    in.queueMouseDown(0, {10, 20});
    in.queueMouseUp(0, {10, 20});
    in.beginFrame();
    EXPECT_TRUE(in.getMouseButtonDown(0));
    EXPECT_TRUE(in.getMouseButton(0));
    // The release is held back one frame so that the press can be seen as held.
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
    // Each call gives the full set of fingers that are down, so one that is left out has been
    // lifted.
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
    in.queueTouches({{1, {300, 300}}});
    in.beginFrame();
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
    in.beginFrame();
    // An ended touch is listed for one frame and then dropped, which leaves finger 1.
    EXPECT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.acceleration(), (Vector3{0, -1, 0}));
}
