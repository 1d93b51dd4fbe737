#pragma once
// The game's music and sound-effect player: follows the music and effects settings of the settings
// keeper (SoundSwitches), rotates through the playlist, and plays the effects gameplay asks for.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "framework/SoundSwitches.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace hueworks {

class AudioManager : public engine::Behaviour {
public:
    // The next track starts when less than this remains of the current one.
    static constexpr float kTrackTail = 0.2f;
    static engine::Ref<AudioManager> instance;

    std::vector<engine::Ref<engine::AudioSource>> listAudioSources;  // 0 music, 1 effects
    std::vector<std::shared_ptr<engine::AudioClip>> listBackgroundMusic;
    int indexBGMusic = 0;
    float lengthMusic = 0;
    float currentLength = 0;

    void playOneShot(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1);
    void playSoundEffect(const std::shared_ptr<engine::AudioClip>& clip);
    void stopSoundEffect();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    engine::AudioSource* channel(int i) const;
    // The settings' keeper, looked for again while there is none.
    const SoundSwitches* switches();
    bool musicOn();
    bool soundEffectsOn();
    void applySwitches();
    void advancePlaylist();

    engine::InterfaceRef<SoundSwitches> switches_;
};

}  // namespace hueworks
