/*
 * Checks playback time, looping, one-shots, volume and mute by comparing what a source reports
 * with the voices its mixer holds. Each test starts with one source and a 0.5 s clip, and time
 * moves on by running frames of 1/60 s, so that clip lasts 30 frames. No sound is needed, since
 * the mixer is a NullMixer that can be asked for its voice count and volumes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullMixer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class AudioSourceTest : public testing_support::EngineTest {
protected:
    AudioSource* source = nullptr;
    // The cast is unchecked, so the current module has to be running on a NullMixer.
    NullMixer& mixer() { return static_cast<NullMixer&>(AudioModule::current().mixer()); }
    void SetUp() override {
        source = GameObject::create("AudioManager")->addComponent<AudioSource>();
        source->clip = AudioClip::withLength("theme", 0.5);
    }
};

TEST_F(AudioSourceTest, ClipLengthFromSamplesOrSeconds) {
    // 44100 samples over 2 channels are 22050 per channel, which last 1 s at 22050 Hz.
    EXPECT_DOUBLE_EQ(AudioClip::fromSamples("s", std::vector<float>(44100), 2, 22050)->length(), 1.0);
    EXPECT_EQ(AudioClip::withLength("l", 0.5, 1, 8000)->lengthSamples(), 4000);
    EXPECT_DOUBLE_EQ(AudioClip::withLength("bad", std::nan(""))->length(), 0);
    EXPECT_DOUBLE_EQ(AudioClip::withLength("neg", -3)->length(), 0);
    EXPECT_EQ(AudioClip::fromSamples("odd", std::vector<float>(10), 0, 44100)->channels, 1);
}

TEST_F(AudioSourceTest, PlaysForTheClipLengthInRealTime) {
    source->play();
    EXPECT_TRUE(source->isPlaying());
    engine.time().timeScale = 0;  // sound keeps going while the game is paused
    frames(15);
    EXPECT_NEAR(source->time(), 0.25, 1e-6);
    frames(15);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    source->play();
    source->setTime(0.4);
    EXPECT_NEAR(source->time(), 0.4, 1e-9);
    source->setTime(9);  // past the end: ignored
    EXPECT_NEAR(source->time(), 0.4, 1e-9);
    // 7 frames add 0.117 s to 0.4 and pass the end at 0.5; had setTime been lost, the clip would
    // still be playing.
    frames(7);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopWrapsAndStopEndsEverything) {
    source->setLoop(true);
    source->play();
    frames(40);  // 0.667 s into a 0.5 s loop
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 40 / 60.0 - 0.5, 1e-6);
    source->playOneShot(AudioClip::withLength("pop", 1), 0.5f);
    EXPECT_EQ(mixer().voiceCount(), 2u);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(mixer().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, OneShotsCountAsPlayingAndFollowVolumeAndMute) {
    source->setVolume(0.8f);
    source->playOneShot(AudioClip::withLength("pop", 0.1), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(mixer().voiceCount(), 1u);
    // The voice is looked up by a literal id, so the one-shot has to be voice 1.
    VoiceId voice = 1;
    // Source volume times one-shot volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(mixer().volume(voice), 0.4f);
    source->setMute(true);
    EXPECT_FLOAT_EQ(mixer().volume(voice), 0);
    EXPECT_TRUE(source->isPlaying());  // muted, not stopped
    // 7 frames are 0.117 s, so the 0.1 s clip runs out even while muted.
    frames(7);
    EXPECT_FALSE(source->isPlaying());
    source->setVolume(7);
    EXPECT_FLOAT_EQ(source->volume(), 1);
}

TEST_F(AudioSourceTest, DisabledOrEmptySourcesStaySilent) {
    source->play();
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->play();
    EXPECT_FALSE(source->isPlaying());
    source->setEnabled(true);
    source->clip = AudioClip::withLength("empty", 0);
    source->play();
    EXPECT_FALSE(source->isPlaying());
    // Neither a missing clip nor a null one-shot may start a voice.
    source->clip = nullptr;
    source->play();
    source->playOneShot(nullptr);
    EXPECT_EQ(mixer().voiceCount(), 0u);
}

}  // namespace
