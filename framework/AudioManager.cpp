/*
 * Plays background music on source 0 of listAudioSources and sound effects on source 1. Every
 * frame update brings both in line with the player's switches, then moves the playlist on when the
 * track is nearly over, then adds the frame's time to currentLength. Until a SoundSwitches is
 * offered both kinds count as off.
 */
#include "framework/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace hueworks {

engine::Ref<AudioManager> AudioManager::instance;

const SoundSwitches* AudioManager::switches() {
    // Asked again on each call while unset, so the provider may appear after this object.
    if (!switches_) switches_ = engine::InterfaceRef<SoundSwitches>::offered();
    return switches_.get();
}

bool AudioManager::musicOn() {
    const SoundSwitches* s = switches();
    return s && s->musicOn();
}

bool AudioManager::soundEffectsOn() {
    const SoundSwitches* s = switches();
    return s && s->soundEffectsOn();
}

void AudioManager::awake() {
    // The first manager stays and outlives scene loads; a later one destroys its own object.
    if (instance) {
        engine::Object::destroy(gameObject());
        return;
    }
    instance = this;
    engine::GameObject::dontDestroyOnLoad(gameObject());
}

// Gives null for a source that is not in the list, so callers test the result. Only the upper
// bound is checked: i must not be negative.
engine::AudioSource* AudioManager::channel(int i) const {
    return i < static_cast<int>(listAudioSources.size()) ? listAudioSources[i].get() : nullptr;
}

void AudioManager::start() {
    engine::AudioSource* music = channel(0);
    if (indexBGMusic >= 0 && indexBGMusic < static_cast<int>(listBackgroundMusic.size())) {
        if (music) music->clip = listBackgroundMusic[indexBGMusic];
        lengthMusic = static_cast<float>(listBackgroundMusic[indexBGMusic]->length());
    }
    // With music off nothing starts here; applySwitches starts the clip once the switch is on.
    if (music && music->clip && musicOn()) music->play();
}

void AudioManager::update() {
    applySwitches();
    advancePlaylist();
    currentLength += engine::Time::deltaTime();
}

void AudioManager::applySwitches() {
    // Without this return, missing switches would read as off and stop both sources.
    if (!switches()) return;
    if (engine::AudioSource* music = channel(0)) {
        if (musicOn()) {
            music->setMute(false);
            if (!music->isPlaying() && music->clip) music->play();
        } else {
            music->setMute(true);
            music->stop();
            // The elapsed time restarts with the track; a stale count would make the playlist move
            // on too early.
            currentLength = 0;
        }
    }
    if (engine::AudioSource* effects = channel(1)) {
        const bool on = soundEffectsOn();
        effects->setMute(!on);
        if (!on) effects->stop();
    }
}

void AudioManager::advancePlaylist() {
    engine::AudioSource* music = channel(0);
    // The playlist waits while the application is out of focus.
    if (!music || listBackgroundMusic.empty() || !engine::Engine::current().applicationFocused()) return;
    if (!musicOn() || lengthMusic - currentLength >= kTrackTail) return;
    // Wraps at the end: of three tracks, index 2 is followed by 0, and a single track repeats.
    indexBGMusic = indexBGMusic + 1 < static_cast<int>(listBackgroundMusic.size()) ? indexBGMusic + 1 : 0;
    music->clip = listBackgroundMusic[indexBGMusic];
    lengthMusic = static_cast<float>(music->clip->length());
    currentLength = 0;
    music->play();
}

// Leaves the source's clip and current playback alone, unlike playSoundEffect, which cuts off the
// running effect and replaces the clip.
void AudioManager::playOneShot(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    engine::AudioSource* effects = channel(1);
    if (!effects || !clip || !soundEffectsOn()) return;
    effects->playOneShot(clip, volume);
}

void AudioManager::playSoundEffect(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::AudioSource* effects = channel(1);
    if (!effects || !clip || !soundEffectsOn()) return;
    if (effects->isPlaying()) effects->stop();
    effects->clip = clip;
    effects->play();
}

void AudioManager::stopSoundEffect() {
    if (engine::AudioSource* effects = channel(1)) effects->stop();
}

}  // namespace hueworks
