#pragma once
// One achievement row: level and claimable level from its record, the title, progress bar,
// description, stars and reward icon, the claim dialog and the booster payout of a claim.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace hueworks {

class AchievementData;
class Star;

class Achievements : public engine::Behaviour {
public:
    enum SkillReward { boom = 0, paint = 1 };

    std::string descriptionString;
    int maxLevel = 5;
    int level = 1;
    int progress = 0;
    int progressCapPerLevel = 1;
    int levelNow = 0;
    engine::Ref<engine::GameObject> achievement;
    engine::Ref<engine::Text> achievementName;
    engine::Ref<engine::Text> achievementDescription;
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Button> earnBtn;
    engine::Ref<engine::GameObject> paintIcon;
    engine::Ref<engine::GameObject> boomIcon;
    engine::Ref<engine::Text> earnAmount;
    std::vector<engine::Ref<Star>> stars;
    SkillReward skillReward = boom;
    engine::Ref<engine::GameObject> bottomArea;
    engine::PrefabFactory star;
    engine::Ref<AchievementData> achievementData;
    engine::Ref<engine::GameObject> notifyIcon;
    std::shared_ptr<engine::Sprite> bombSprite;
    std::shared_ptr<engine::Sprite> paintSprite;

    void InitData();
    void getData();
    void spawnStar();
    void ShowAchievement();
    void onEarnClick();
    void onRewardX1();
    void onRewardX2();
    void readSkillRemain(bool isDoubleReward);
    void saveSkillRemain(const std::vector<int>& listSkillRemain);
    void onClaimReward();
    void saveAchievementFile(const std::string& achievementPath, std::vector<int>& listData);

    // levelNow is reached and still unclaimed in the record.
    bool claimable() const;
    // A row that cannot work (no record, or no progress per level) shows as unavailable.
    bool available() const;
    // "3" for 3, "2.5" for 2.5.
    static std::string number(float v);

private:
    void showUnavailable();
    void setEarnable(bool on);
};

}  // namespace hueworks
