#pragma once
// The claim dialog ("SpecialDealCanvas"): shows the row's reward and pays it once, or twice after a
// rewarded advertisement. Shown and hidden by switching its canvas; its object stays active. The
// reward image is the fourth child of its second child, the amount label that image's first child.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace hueworks {

class Achievements;

class ClaimDialogController : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "SpecialDealCanvas";

    engine::Ref<Achievements> achievements;
    engine::Ref<engine::Text> text;

    void onClaimReward();
    void onClaimRewardX2();
    void onBtnBack();
    void setAchievementRef(Achievements* _achievements);
    void setTextReward(const std::string& _text);
    void setRewardSprite(std::shared_ptr<engine::Sprite> sprite);
    void show();
    void hide();
    bool shown() const;
    engine::Image* rewardImage() const;

protected:
    void awake() override;
    void start() override { hide(); }

private:
    engine::Canvas* canvas() const;
};

}  // namespace hueworks
