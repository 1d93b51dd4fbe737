#pragma once
// The long-lived managers, built alike by every scene that holds them (the home and coloring scenes):
// "GameManager" with the achievement counters, "AdsController", and "AudioManager" with two sources and
// the music. Each survives scene loads; the copies a later scene builds destroy themselves.
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace hueworks {

class GameManager;

// The freshly built GameManager (a later scene's copy still runs its own creation steps, then goes).
GameManager* buildManagers();
// A shipped sound (assets/sounds/<file>): the host's mixer decodes the file; the length keeps time
// without a mixer.
std::shared_ptr<engine::AudioClip> shippedSound(const std::string& file, double seconds);

}  // namespace hueworks
