#pragma once
// The framework's sound kit: named Sound objects under one manager, and three switches (sound, music,
// vibration) kept in the preference store as 1/0 under "onSound", "onMusic", "onVibration".
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace TamberCommon {

class Sound;

class SoundManager : public engine::Component {
public:
    static engine::Ref<SoundManager> INSTANCE;
    static bool onVibration;
    static bool onSound;
    static bool onMusic;

    std::map<std::string, engine::Ref<Sound>> dicSound;
    std::vector<engine::Ref<Sound>> listMusic;

    static void OnSound(bool on);
    static void OnMusic(bool on);
    static void OnVibration(bool on);
    static void Play(const std::string& name);
    static void Stop(const std::string& name);
    static void Vibrate();
    static void VibrateMedium();

protected:
    void awake() override;

private:
    static Sound* lookup(const std::string& name);
};

}  // namespace TamberCommon
