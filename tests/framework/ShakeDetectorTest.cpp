/*
 * Feeds acceleration samples to a shake detector, one per frame. It counts swings of at least a
 * minimum angle that go against the last counted direction, and calls back when enough fall within
 * a time window. The fixture asks for 2 swings of 20 degrees within 1 second.
 */
#include "framework/ShakeDetector.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using TamberCommon::ShakeDetector;

class Shake : public testing_support::EngineTest {
protected:
    ShakeDetector* d = nullptr;
    int shakes = 0;
    void SetUp() override {
        d = GameObject::create("Shake")->addComponent<ShakeDetector>();
        d->numChangeAccelerationToShake = 2;
        d->maxTimeToChangeAcceleration = 1.0f;
        d->minAngleChangeAcceleration = 20;
        frames(1);
        d->WaitingShake([this] { ++shakes; });
    }
    void tilt(float x, float y) {
        engine.input().setAcceleration({x, y, 0});
        frames(1);
    }
};

TEST_F(Shake, StillPhoneNeverCounts) {
    for (int i = 0; i < 30; ++i) tilt(0, -1);
    EXPECT_EQ(d->numChangeAcceleration, 0);
    EXPECT_EQ(shakes, 0);
}

TEST_F(Shake, SameDirectionCountsOnceAndAReversalCompletesTheShake) {
    tilt(0.7f, -0.7f);  // 45 degrees one way
    EXPECT_EQ(d->numChangeAcceleration, 1);
    // From 45 to 90 degrees is again more than 20, but it goes the same way, so the count stays at
    // 1.
    tilt(1, 0);  // further the same way
    EXPECT_EQ(d->numChangeAcceleration, 1);
    tilt(0, -1);  // back
    EXPECT_EQ(d->numChangeAcceleration, 2);
    EXPECT_EQ(shakes, 1);
    tilt(0, -1);
    EXPECT_EQ(shakes, 2);  // repeats every frame until the window runs out
}

TEST_F(Shake, ZeroThresholdFiresEveryFrame) {
    d->numChangeAccelerationToShake = 0;
    frames(3);
    EXPECT_EQ(shakes, 3);
    // A zero vector has no direction, so the angle is defined as 0.
    EXPECT_FLOAT_EQ(ShakeDetector::signedAngle({0, 0}, {0, -1}), 0);
}
