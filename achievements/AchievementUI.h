#pragma once
// Sizes one achievement row from the screen: the card, its top area with the icon and texts, the
// star row under it and the earn button.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class HorizontalLayoutGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace hueworks {

class AchievementUI : public engine::Behaviour {
public:
    int maxStar = 0;
    engine::Ref<engine::RectTransform> achievementHolder;
    engine::Ref<engine::RectTransform> topArea;
    engine::Ref<engine::RectTransform> grid;
    engine::Ref<engine::RectTransform> bottomArea;
    engine::Ref<engine::RectTransform> iconHolder;
    engine::Ref<engine::RectTransform> icon;
    engine::Ref<engine::RectTransform> earnBtn;
    engine::Ref<engine::RectTransform> earnBtnIcon;
    engine::Ref<engine::RectTransform> earnBtnTxtRect;
    engine::Ref<engine::RectTransform> progressBar;
    engine::Ref<engine::HorizontalLayoutGroup> layoutGroup;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> descriptTxt;
    engine::Ref<engine::Text> earnBtnTxt;

    void SetUp();
    void setMaxLevel(int max);
};

}  // namespace hueworks
