/*
 * Creates the game objects that hold the managers and gives the audio one its sources and
 * background tracks. Scene builders call buildManagers first, and the coloring scene also uses
 * shippedSound for its own effects.
 */
#include "scenes/Managers.h"

#include "achievements/AchievementManager.h"
#include "ads/AdsController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "framework/AudioManager.h"
#include "game/storage/GameManager.h"
#include "game/theme/FocusLook.h"

namespace hueworks {

// The length comes from the caller and is not read from the file here, so replacing a sound means
// updating its seconds too. The resource root is read at this call and must be set before it.
std::shared_ptr<engine::AudioClip> shippedSound(const std::string& file, double seconds) {
    auto clip = engine::AudioClip::withLength(file, seconds);
    clip->path = engine::Resources::root() + "/sounds/" + file;
    return clip;
}

GameManager* buildManagers() {
    auto* managerObject = engine::GameObject::create("GameManager");
    auto* manager = managerObject->addComponent<GameManager>();
    managerObject->addComponent<AchievementManager>();
    managerObject->addComponent<FocusLook>();
    engine::GameObject::create("AdsController")->addComponent<AdsController>();
    // Music from the first scene that builds it on.
    auto* audioObject = engine::GameObject::create("AudioManager");
    auto* audio = audioObject->addComponent<AudioManager>();
    // Both sources sit on the AudioManager's own object, so they live and go with it.
    audio->listAudioSources = {audioObject->addComponent<engine::AudioSource>(),
                               audioObject->addComponent<engine::AudioSource>()};
    audio->listBackgroundMusic = {shippedSound("music_1.ogg", 57), shippedSound("music_2.ogg", 69),
                                  shippedSound("music_3.ogg", 55)};
    return manager;
}

}  // namespace hueworks
