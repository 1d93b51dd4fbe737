#pragma once
// A named sound of the framework's sound kit: a child of the SoundManager's object with its own
// audio source. Music follows the music switch by volume; an effect plays only while sound is on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace TamberCommon {

class Sound : public engine::Component {
public:
    bool isMusic = false;
    engine::Ref<engine::AudioSource> audioSound;
    float startVolumn = 1;

    void Play();
    void Stop();
    void SetVolumn(float volumn);
    void ResetVolumn();

protected:
    void awake() override;
};

}  // namespace TamberCommon
