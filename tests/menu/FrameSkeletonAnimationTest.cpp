// The skeletal animation stand-in the guide's hand uses: named pose animations, looped or held on
// their last pose, unknown names refused without changing what plays.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/skeletal/FrameSkeletonAnimation.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::FrameSkeletonAnimation;

class FrameSkeletonAnimationTest : public testing_support::EngineTest {
protected:
    FrameSkeletonAnimation* anim = nullptr;
    engine::Transform* pose = nullptr;

    void SetUp() override {
        auto* hand = engine::GameObject::create("hand");
        pose = engine::GameObject::create("pose", hand->transform())->transform();
        anim = hand->addComponent<FrameSkeletonAnimation>();
        anim->pose = pose;
        anim->addAnimation("Idle", {{{{0, 0}, 1, 0}, {{0, 2}, 1, 0}}, 10});
        anim->addAnimation("Draw", {{{{0, 0}, 1, 0}, {{0, -4}, 0.9f, 0}, {{0, -6}, 0.8f, 10}}, 10});
    }
};

TEST_F(FrameSkeletonAnimationTest, LoopsOrHoldsTheLastPose) {
    ASSERT_TRUE(anim->setAnimation("Idle", true));
    frames(7, 0.1);  // 0.7 s at 10 poses a second: pose 7 mod 2
    EXPECT_EQ(anim->frameIndex(), 1);
    EXPECT_FLOAT_EQ(pose->localPosition().y, 2);

    ASSERT_TRUE(anim->setAnimation("Draw", false));
    EXPECT_EQ(anim->frameIndex(), 0);
    EXPECT_FLOAT_EQ(pose->localPosition().y, 0);  // restarted from its first pose at once
    frames(10, 0.1);
    EXPECT_EQ(anim->frameIndex(), 2);
    EXPECT_FLOAT_EQ(pose->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(pose->localRotation(), 10);
}

TEST_F(FrameSkeletonAnimationTest, UnknownNameKeepsTheCurrentAnimation) {
    ASSERT_TRUE(anim->setAnimation("Idle", true));
    EXPECT_FALSE(anim->setAnimation("Wave", true));
    EXPECT_EQ(anim->animationName(), "Idle");
}

}  // namespace
