/*
 * Wraps one audio source: awake finds it and remembers its volume, which ResetVolumn brings back
 * after muting.
 */
#include "framework/Sound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/SoundManager.h"

namespace TamberCommon {

void Sound::awake() {
    audioSound = getComponent<engine::AudioSource>();
    if (audioSound) startVolumn = audioSound->volume();
}

void Sound::Play() {
    // Reapplies the music switch, so registered music started while it is off runs at volume 0 and
    // can be turned up later.
    if (isMusic) SoundManager::OnMusic(SoundManager::onMusic);
    if (!audioSound) return;
    if (isMusic || SoundManager::onSound) audioSound->play();
}

void Sound::Stop() {
    if (audioSound) audioSound->stop();
}

void Sound::SetVolumn(float volumn) {
    if (audioSound) audioSound->setVolume(volumn);
}

void Sound::ResetVolumn() {
    SetVolumn(startVolumn);
}

}  // namespace TamberCommon
