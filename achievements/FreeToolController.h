#pragma once
// The free booster offer after a finished picture: a panel showing one booster (chosen at random when
// the scene loads) with a claim button that plays a rewarded advertisement and then adds two of it to
// the booster file; a no-thanks button appears after five seconds.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/play/PlayEvents.h"

namespace engine {
class Canvas;
class GameObject;
class Sprite;
}  // namespace engine

namespace hueworks {

class FreeToolController : public engine::Behaviour, public FreeToolOffer {
public:
    static constexpr float kNoThanksDelay = 5.f;
    static constexpr int kClaimUses = 2;

    engine::Ref<engine::GameObject> noThankBtn;
    std::vector<std::shared_ptr<engine::Sprite>> listSpriteSkill;  // 0 bomb, 1 paint bucket
    int index = 0;
    std::vector<int> listSkillRemain;

    void showFreeTool() override;
    void showNoThankBtn();
    void onNoThankBtn();
    void onClaimBtn();
    void readSkillRemain();
    void saveSkillRemain();
    bool shown() const;

protected:
    void start() override;

private:
    void setShown(bool shown);
    void payClaim();
};

}  // namespace hueworks
