/*
 * Checks two separate sound systems by running frames and reading the state of their audio
 * sources. AudioManager plays a playlist and effects under the switches held by GameManager, and
 * picks up a changed switch in its next frame. SoundManager keeps named sounds and static switches
 * that are stored in the preferences and act at once. Because those switches outlive a test, tests
 * that turn them off turn them on again at the end.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Prefs.h"
#include "framework/AudioManager.h"
#include "framework/Sound.h"
#include "framework/SoundManager.h"
#include "platform/haptics/FakeHaptics.h"
#include "platform/haptics/Haptics.h"
#include "tests/game/support/GameFixture.h"

using engine::AudioClip;
using engine::AudioSource;
using hueworks::AudioManager;
using hueworks::GameManager;
using TamberCommon::Sound;
using TamberCommon::SoundManager;

class AudioManagerTest : public hueworks_test::GameTest {
protected:
    AudioManager* audio = nullptr;
    AudioSource *music = nullptr, *effects = nullptr;

    // Builds the manager with its music and effects sources on one object. Call makeManager()
    // first where sound is expected, as the manager stays silent without it.
    void makeAudio(std::vector<double> trackLengths) {
        // Holds back Awake until the sources and tracks are filled in; otherwise the manager would
        // wake up with empty lists.
        engine.beginDeferAwake();
        auto* go = engine::GameObject::create("AudioManager");
        audio = go->addComponent<AudioManager>();
        music = go->addComponent<AudioSource>();
        effects = go->addComponent<AudioSource>();
        audio->listAudioSources = {music, effects};
        for (double len : trackLengths)
            audio->listBackgroundMusic.push_back(AudioClip::withLength("track", len));
        engine.endDeferAwake();
    }
};

TEST_F(AudioManagerTest, PlaylistAdvancesInTheLastTwoTenthsAndWraps) {
    makeManager(false);
    makeAudio({1.0, 0.5});
    frames(1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(audio->indexBGMusic, 0);
    // With the frame above this makes 48 frames, or 0.8 s of the 1.0 s track. The change needs
    // less than 0.2 s left, which the 49th frame brings.
    frames(47, 1.0 / 60);  // 0.8 s counted: 0.2 s left, not yet less
    EXPECT_EQ(audio->indexBGMusic, 0);
    frames(2);
    EXPECT_EQ(audio->indexBGMusic, 1);
    EXPECT_FLOAT_EQ(audio->lengthMusic, 0.5f);
    // The 0.5 s track gives way once more than 0.3 s are counted, so 30 frames are enough to wrap,
    // and too few for the 1.0 s track to end again.
    frames(30);
    EXPECT_EQ(audio->indexBGMusic, 0);  // after the last track the first follows
}

TEST_F(AudioManagerTest, MusicSwitchStopsAndRestartsTheTrack) {
    GameManager* gm = makeManager(false);
    makeAudio({10.0});
    frames(30);
    gm->listSetting[GameManager::Music] = false;
    frames(3);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(music->mute());
    EXPECT_FLOAT_EQ(audio->currentLength, 1.0f / 60);  // reset to 0 each frame, then one frame counted
    gm->listSetting[GameManager::Music] = true;
    frames(1);
    EXPECT_TRUE(music->isPlaying());
    // The track had played for about half a second before the switch went off. A time within two
    // frames of 0 shows that it starts over instead of resuming.
    EXPECT_NEAR(music->time(), 0.0, 1.0 / 30);
}

TEST_F(AudioManagerTest, OneShotsOverlapAndSoundEffectIsOneAtATime) {
    GameManager* gm = makeManager(false);
    // An empty playlist: the frame below must cope with having no track to play.
    makeAudio({});
    frames(1);
    auto a = AudioClip::withLength("a", 2.0), b = AudioClip::withLength("b", 2.0);
    audio->playSoundEffect(a);
    audio->playSoundEffect(b);
    // The second effect takes over the source's clip, so b replaces a instead of sounding with it.
    EXPECT_EQ(effects->clip, b);
    audio->playOneShot(a, 0.6f);
    EXPECT_TRUE(effects->isPlaying());
    gm->listSetting[GameManager::SoundEffects] = false;
    // The switch is only a flag in the settings; the effect already playing stops when the manager
    // sees it in this frame.
    frames(1);
    EXPECT_FALSE(effects->isPlaying());
    // While the switch is off, a new one-shot is dropped at once, not kept for later.
    audio->playOneShot(a);
    EXPECT_FALSE(effects->isPlaying());
}

TEST_F(AudioManagerTest, NothingHappensWithoutTheSettingsManager) {
    makeAudio({5.0});
    frames(2);
    EXPECT_FALSE(music->isPlaying());
    audio->playOneShot(AudioClip::withLength("a", 1.0));
    EXPECT_FALSE(effects->isPlaying());
}

class SoundManagerTest : public hueworks_test::GameTest {
protected:
    // Builds a root with one child per sound. The child's name becomes its key in dicSound, and
    // Awake waits until all children exist so that registration sees the whole list.
    SoundManager* makeKit() {
        engine.beginDeferAwake();
        auto* root = engine::GameObject::create("SoundManager");
        auto* kit = root->addComponent<SoundManager>();
        auto add = [&](const char* name, bool isMusic, float volume) {
            auto* go = engine::GameObject::create(name, root->transform());
            auto* source = go->addComponent<AudioSource>();
            source->setVolume(volume);
            source->clip = AudioClip::withLength(name, 1.0);
            go->addComponent<Sound>()->isMusic = isMusic;
        };
        add("Music", true, 0.7f);
        add("Click", false, 1.0f);
        add("Click", false, 1.0f);  // duplicate: registration stops here
        add("Late", false, 1.0f);
        engine.endDeferAwake();
        return kit;
    }
};

TEST_F(SoundManagerTest, SwitchesDefaultOnAndAreStored) {
    // Clears switches stored earlier, before the kit is built, so that the defaults are what gets
    // tested.
    engine::Prefs::deleteAll();
    SoundManager* kit = makeKit();
    EXPECT_TRUE(SoundManager::onMusic && SoundManager::onSound && SoundManager::onVibration);
    EXPECT_EQ(kit->dicSound.size(), 2u);
    EXPECT_EQ(kit->dicSound.count("Late"), 0u);
    auto* musicSource = kit->dicSound["Music"]->audioSound.get();
    SoundManager::OnMusic(false);
    // The fallback is 1, so reading 0 proves that the switch was really written.
    EXPECT_EQ(engine::Prefs::getInt("onMusic", 1), 0);
    EXPECT_FLOAT_EQ(musicSource->volume(), 0.f);
    SoundManager::OnMusic(true);
    // Turning music on brings back the source's own volume of 0.7, not full volume.
    EXPECT_FLOAT_EQ(musicSource->volume(), 0.7f);
}

TEST_F(SoundManagerTest, EffectsFollowTheSoundSwitchAndVibrationTheHaptics) {
    makeKit();
    auto fake = std::make_unique<platform::FakeHaptics>();
    // Taken before the device is moved into the engine, which owns it from then on; the pointer is
    // good only as long as the engine keeps that device.
    auto* haptics = fake.get();
    engine.get<platform::Haptics>().setDevice(std::move(fake));
    SoundManager::OnSound(false);
    SoundManager::Play("Click");
    EXPECT_FALSE(SoundManager::INSTANCE->dicSound["Click"]->audioSound->isPlaying());
    SoundManager::OnSound(true);
    SoundManager::Play("Click");
    EXPECT_TRUE(SoundManager::INSTANCE->dicSound["Click"]->audioSound->isPlaying());
    SoundManager::Play("Nope");  // unknown names do nothing
    SoundManager::Vibrate();
    SoundManager::OnVibration(false);
    SoundManager::VibrateMedium();
    // Only the call made with vibration on reaches the device; the medium one after the switch is
    // dropped.
    EXPECT_EQ(haptics->vibrations, 1);
    EXPECT_EQ(haptics->mediumImpacts, 0);
    SoundManager::OnVibration(true);
}

#include "framework/BtnOnOffSound.h"

TEST_F(SoundManagerTest, OnOffButtonShowsAndFlipsItsSwitch) {
    SoundManager* kit = makeKit();
    auto* musicSource = kit->dicSound["Music"]->audioSound.get();
    struct Case {
        bool sound, music;
        const char* key;
    } cases[] = {{true, false, "onSound"}, {false, true, "onMusic"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Both switches go back on for each case, since the case before has left its own switch
        // off.
        SoundManager::OnSound(true);
        SoundManager::OnMusic(true);
        auto* go = engine::GameObject::create("toggle");
        auto* on = engine::GameObject::create("on", go->transform());
        auto* off = engine::GameObject::create("off", go->transform());
        auto* btn = go->addComponent<TamberCommon::BtnOnOffSound>();
        btn->sound = c.sound;
        btn->music = c.music;
        btn->bodyOn = on;
        btn->bodyOff = off;
        // The button's fields must be set before this frame, in which it shows the half that
        // matches its switch.
        frames(1);
        EXPECT_TRUE(on->activeSelf());
        btn->onClick();
        EXPECT_FALSE(on->activeSelf());
        EXPECT_TRUE(off->activeSelf());
        EXPECT_EQ(engine::Prefs::getInt(c.key, 1), 0);
    }
    // Relies on the music case being last in the table: its click is what leaves the music off
    // here.
    EXPECT_FLOAT_EQ(musicSource->volume(), 0.f);  // music off through the button silences music sounds
    SoundManager::OnSound(true);
    SoundManager::OnMusic(true);
}
