#pragma once
// Keeps the achievement counters: painted cells counted in memory and added to "PixelFan", and
// finished pictures recorded per category with the "ColorMaster" total. One live object for the app; it
// hears the painting through the game's PlayEvents while it lives.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/play/PlayEvents.h"

namespace engine {
class GameObject;
}

namespace hueworks {

class PlayEvents;

class AchievementManager : public engine::Behaviour, public FinishedPictures {
public:
    static engine::Ref<AchievementManager> instance;
    static engine::Ref<engine::GameObject> specialRewardPopup;

    int pixelFanCount = 0;
    std::string pathAchievementFolder;

    void addPixelFanCount() { ++pixelFanCount; }
    void clearPixelFanCount() { pixelFanCount = 0; }
    int getPixelFanCount() const { return pixelFanCount; }

    // None when the record does not exist or cannot be read as numbers.
    std::optional<std::vector<int>> getDataAchievement(const std::string& name) const;
    void saveAchievementData(const std::string& name, const std::vector<int>& listData) const;
    void savePixelFanAchievement();
    void saveEarnedPictureAchievement(const std::string& name, const std::string& category);
    std::vector<std::string> getListEarnedByCategory(const std::string& category) const;
    void saveListEarnedByCategory(const std::string& category,
                                  const std::vector<std::string>& listdata) const;
    void saveListEarnedTotal() const;
    void findSpecialDealPopup();
    // The "ColorMaster" total.
    int finishedPictureCount() const override;

    // "<category without spaces>Master", in the spelling of the key it matches regardless of case
    // ("Vuvaruv" gives "VuvaRuvMaster"); unchanged when it matches none.
    static std::string keyOfCategory(const std::string& category);
    // The seven category keys with a record; "PixelArtsMaster" has only its list.
    static bool isCategoryRecordKey(const std::string& key);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void listen();
    PlayEvents* events_ = nullptr;  // its engine's, which outlives the scene objects
    std::vector<int> listeners_;    // ids in the four signals, in their order
    // Falls back to the settings manager's folder when called before start().
    const std::string& folder() const;
    mutable std::string fallbackFolder_;
};

}  // namespace hueworks
