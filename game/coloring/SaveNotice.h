#pragma once
// The player's word of a save that failed ("Could not save: the disk is full"): a card at the top of the
// coloring screens, over the play and the end screen alike, for a few seconds the first time a save of
// the painting fails in a visit. The files on disk keep what the last good save wrote (writes are atomic).
#include <string>
#include <system_error>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace hueworks {

class SaveNotice : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 5;

    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::Text> text;

    // Its own canvas over the coloring screens, the card hidden; returns the behaviour on it.
    static SaveNotice* build();
    // "Could not save: the disk is full", or the reason that matches why.
    static std::string sentence(std::error_code why);

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void saveFailed(std::error_code why);
    void placeOverBoard();

    int listener_ = -1;
    bool told_ = false;
    float hideAt_ = -1;
};

}  // namespace hueworks
