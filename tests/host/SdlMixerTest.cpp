// SDL_mixer as the engine's mixer, on SDL's dummy audio driver: voices play, overlap, stop and
// report their clip's length; a missing file plays nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "BuildConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/io/FileSystem.h"
#include "host/sdl/SdlAudio.h"
#include "host/sdl/SdlClipLoader.h"
#include "host/sdl/SdlMixer.h"
#include "host/sdl/SdlRuntime.h"

namespace {

// A quiet mono sine. Two seconds make 44100 samples at 22050 a second, so the length the clip
// reports can be worked out exactly.
std::shared_ptr<engine::AudioClip> tone(double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * 22050));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.2f * std::sin(static_cast<float>(i) * 0.1f);
    return engine::AudioClip::fromSamples("tone", std::move(samples), 1, 22050);
}

}  // namespace

TEST(SdlMixer, VoicesPlayOverlapAndStop) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The driver variable is set before SDL starts; its last argument, 0, keeps a value the
    // environment already has.
    hueworks::host::SdlRuntime sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    engine::Engine engine;
    auto audio = hueworks::host::SdlAudio::open(engine);
    // A machine that cannot open audio skips the test instead of failing it.
    if (!audio) GTEST_SKIP() << "no audio device even with the dummy driver";
    auto& mixer = engine.get<engine::AudioModule>().mixer();
    // Opening the audio has also installed the SDL mixer in the engine, so the engine's own
    // interface is used from here on.
    ASSERT_NE(dynamic_cast<hueworks::host::SdlMixer*>(&mixer), nullptr);

    auto clip = tone(2.0);
    EXPECT_NEAR(clip->length(), 2.0, 1e-6);
    auto music = mixer.play(clip, 0.5f, true);
    auto effect = mixer.play(clip, 1.0f, false);
    // Voice id 0 means that nothing plays, as the missing file below shows.
    ASSERT_NE(music, 0u);
    ASSERT_NE(effect, 0u);
    EXPECT_NE(music, effect);
    EXPECT_TRUE(mixer.isPlaying(music));
    EXPECT_TRUE(mixer.isPlaying(effect)) << "one-shots overlap on their own channels";
    // Playback runs in real time, so only the clip's bounds can be checked, not an exact position.
    EXPECT_GE(mixer.position(music), 0.0);
    EXPECT_LE(mixer.position(music), 2.0);
    mixer.stop(effect);
    EXPECT_FALSE(mixer.isPlaying(effect));
    EXPECT_TRUE(mixer.isPlaying(music));

    auto missing = std::make_shared<engine::AudioClip>();
    missing->path = "/nonexistent/sound.ogg";
    EXPECT_EQ(mixer.play(missing, 1.0f, false), 0u);
    EXPECT_FALSE(mixer.isPlaying(0));
    // The audio object is declared after the engine and so is destroyed first; this takes the
    // mixer out while the device is still open.
    engine.get<engine::AudioModule>().setMixer(nullptr);  // before the device closes
}

TEST(SdlClipLoader, SoundFilesBecomeClipsWithTheirLength) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    hueworks::host::SdlRuntime sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    engine::Engine engine;
    auto audio = hueworks::host::SdlAudio::open(engine);
    if (!audio) GTEST_SKIP() << "no audio device even with the dummy driver";
    // One compressed and one plain format, each needing its samples decoded to give a length.
    for (const char* name : {"music_1.ogg", "click.wav"}) {
        auto clip = hueworks::host::loadClipFile(std::string(HUEWORKS_SOURCE_DIR "/assets/sounds/") + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.01) << name;
        EXPECT_EQ(clip->path, std::string(HUEWORKS_SOURCE_DIR "/assets/sounds/") + name);
    }
    EXPECT_EQ(hueworks::host::loadClipFile("/nonexistent.ogg"), nullptr);
    std::string garbage = ::testing::TempDir() + "not-a-sound.wav";
    // This file exists and starts like a WAV, so it tests a decoding failure, unlike the missing
    // path above.
    engine::FileSystem::writeAllText(garbage, "RIFF nonsense");
    EXPECT_EQ(hueworks::host::loadClipFile(garbage), nullptr);
    engine.get<engine::AudioModule>().setMixer(nullptr);
}
