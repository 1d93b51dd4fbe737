/*
 * Keeps the player's sound, music and vibration choices and plays sounds by object name. awake
 * loads the switches from preferences and indexes the child sounds; Play and Stop then reach them
 * through INSTANCE. The switches are static, so they can be changed and saved without a manager,
 * while Play and Stop do nothing in that case.
 */
#include "framework/SoundManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/log/Log.h"
#include "framework/Sound.h"
#include "platform/haptics/Haptics.h"

namespace TamberCommon {

engine::Ref<SoundManager> SoundManager::INSTANCE;
bool SoundManager::onVibration = true;
bool SoundManager::onSound = true;
bool SoundManager::onMusic = true;

void SoundManager::awake() {
    INSTANCE = this;
    engine::GameObject::dontDestroyOnLoad(gameObject());
    // A missing key counts as on; a stored value other than 1 reads as off.
    onVibration = engine::Prefs::getInt("onVibration", 1) == 1;
    onSound = engine::Prefs::getInt("onSound", 1) == 1;
    onMusic = engine::Prefs::getInt("onMusic", 1) == 1;
    for (Sound* sound : gameObject()->getComponentsInChildren<Sound>()) {
        const std::string& name = sound->gameObject()->name();
        if (dicSound.count(name)) {
            // A duplicate name ends the registration: it and the sounds after it cannot be played by name.
            engine::Log::warning("Sound exist: {}", name);
            break;
        }
        dicSound[name] = sound;
        if (sound->isMusic) listMusic.push_back(sound);
    }
}

// An effect already playing is not cut off here; Sound::Play reads the flag at the next start.
void SoundManager::OnSound(bool on) {
    onSound = on;
    engine::Prefs::setInt("onSound", on ? 1 : 0);
    engine::Prefs::save();
}

void SoundManager::OnVibration(bool on) {
    onVibration = on;
    engine::Prefs::setInt("onVibration", on ? 1 : 0);
    engine::Prefs::save();
}

void SoundManager::OnMusic(bool on) {
    onMusic = on;
    engine::Prefs::setInt("onMusic", on ? 1 : 0);
    engine::Prefs::save();
    // The choice is already saved at this point; only the volumes need a manager.
    if (!INSTANCE) return;
    for (const auto& sound : INSTANCE->listMusic) {
        if (!sound) continue;
        // Music is muted rather than stopped, so switching back on restores each track's starting
        // volume without restarting it.
        if (on)
            sound->ResetVolumn();
        else
            sound->SetVolumn(0);
    }
}

Sound* SoundManager::lookup(const std::string& name) {
    if (!INSTANCE) return nullptr;
    auto it = INSTANCE->dicSound.find(name);
    return it == INSTANCE->dicSound.end() ? nullptr : it->second.get();
}

void SoundManager::Play(const std::string& name) {
    if (Sound* sound = lookup(name)) sound->Play();
}

void SoundManager::Stop(const std::string& name) {
    if (Sound* sound = lookup(name)) sound->Stop();
}

void SoundManager::Vibrate() {
    if (onVibration) engine::Engine::current().get<platform::Haptics>().device().vibrate();
}

void SoundManager::VibrateMedium() {
    if (onVibration) engine::Engine::current().get<platform::Haptics>().device().impactMedium();
}

}  // namespace TamberCommon
