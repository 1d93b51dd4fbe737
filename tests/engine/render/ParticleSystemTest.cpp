/*
 * Drives one burst emitter through its life: playing, running out, stopping, looping and coping
 * with absurd settings. The fixture sets up a camera and an emitter with 12 particles, a 0.5 s
 * lifetime and a 0.25 s cycle, and the tests adjust its fields. Time moves either with engine
 * frames or with a direct call to simulate.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::EngineTest {
protected:
    ParticleSystem* ps = nullptr;
    void SetUp() override {
        // Needed by the test that builds a frame, since world objects are not drawn without an
        // enabled camera.
        GameObject::create("Main Camera")->addComponent<Camera>();
        auto* go = GameObject::create("burst");
        go->transform()->setPosition({1, 1, 0});
        ps = go->addComponent<ParticleSystem>();
        ps->burstCount = 12;
        ps->startLifetime = 0.5f;
        ps->duration = 0.25f;
    }
};

TEST_F(ParticleSystemTest, BurstPlaysUntilItsParticlesDie) {
    EXPECT_FALSE(ps->isPlaying());
    ps->startColor = Color::green();
    ps->play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 12);
    ps->play();  // already playing: no second burst
    EXPECT_EQ(ps->particleCount(), 12);
    frames(15);  // 0.25 s: the cycle's time is up but the particles still fly
    EXPECT_TRUE(ps->isPlaying());
    DrawList list;
    RenderModule::current().buildFrame(list);
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(std::get<DrawQuad>(list.items()[0]).color.g, 1.0f);
    EXPECT_LT(std::get<DrawQuad>(list.items()[0]).color.a, 1.0f);  // fading
    // 31 frames in total, about 0.517 s, which is past the 0.5 s lifetime.
    frames(16);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    ps->play();  // finished: plays again
    EXPECT_EQ(ps->particleCount(), 12);
}

TEST_F(ParticleSystemTest, StopLetsParticlesFinishOrClearsThem) {
    ps->gravityModifier = 1;
    ps->play();
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isAlive());
    // 0.2 s is inside the 0.5 s lifetime, so the particles released before the stop are still
    // there.
    ps->simulate(0.2f);
    EXPECT_EQ(ps->particleCount(), 12);
    ps->stop(true);
    EXPECT_FALSE(ps->isAlive());
    // The system was just cleared, so emit starts from zero and its 100 is cut to 5.
    ps->maxParticles = 5;
    ps->emit(100);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->gameObject()->setActive(false);  // hiding the object ends the show
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, LoopingReburstsEachCycle) {
    ps->loop = true;
    ps->startLifetime = 10;
    ps->play();
    // Crosses the 0.25 s cycle end once: 12 + 12 = 24, as the 10 s lifetime keeps the first burst
    // alive.
    ps->simulate(0.3f);
    EXPECT_EQ(ps->particleCount(), 24);
    EXPECT_TRUE(ps->isPlaying());
}

}  // namespace

namespace {

TEST_F(ParticleSystemTest, NonsenseSettingsStillEnd) {
    // NaN compares false with everything, so a plain "age >= lifetime" check would never end these
    // particles.
    ps->startLifetime = std::nanf("");
    ps->duration = std::nanf("");
    ps->maxParticles = 2000000000;
    ps->burstCount = 2000000000;
    ps->play();
    EXPECT_LE(ps->particleCount(), 100000);
    frames(1);
    EXPECT_FALSE(ps->isAlive());
}

}  // namespace
