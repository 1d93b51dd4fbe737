/*
 * Runs one achievement row: works out level and progress from the record, shows them and pays out
 * claimed rewards. InitData(), called once the record is loaded or has failed, picks between the
 * normal and the unavailable display. A claim adds the reward to the skill counts, removes the
 * level from the record and calls getData() again to pick the next one. levelNow, the level being
 * offered, ties the button, dialog and payment together, so it must not change between them.
 */
#include "achievements/Achievements.h"

#include <algorithm>
#include <cmath>

#include "achievements/AchievementData.h"
#include "achievements/AchievementManager.h"
#include "achievements/AchievementRecord.h"
#include "achievements/AchievementUI.h"
#include "achievements/ClaimDialogController.h"
#include "achievements/Star.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/play/PlayEvents.h"
#include "game/storage/GameManager.h"
#include "game/storage/SkillRemainFile.h"

namespace hueworks {

std::string Achievements::number(float v) {
    if (std::floor(v) == v) return std::to_string(static_cast<long long>(v));
    return fmt::format("{}", v);
}

// The positive cap is a precondition of getData() and ShowAchievement(), which divide by it, and a
// non-empty list lets getData() read index 0.
bool Achievements::available() const {
    return progressCapPerLevel > 0 && achievementData && achievementData->loaded() &&
           !achievementData->listData.empty();
}

bool Achievements::claimable() const {
    if (!available() || levelNow <= 0 || levelNow > level) return false;
    const std::vector<int>& r = achievementData->listData;
    // A paid level is erased from the list, so finding levelNow there means it is still owed. The
    // search skips the counter, which could hold the same number.
    return std::find(r.begin() + 1, r.end(), levelNow) != r.end();
}

void Achievements::InitData() {
    if (progressCapPerLevel <= 0)
        engine::Log::error("Achievement row {}: progressCapPerLevel is {}; the row is shown unavailable",
                           name(), progressCapPerLevel);
    if (!available()) {
        showUnavailable();
    } else {
        // getData() has to come first: the display needs level and progress, and the stars must
        // exist before ShowAchievement() lights them.
        getData();
        spawnStar();
        ShowAchievement();
    }
    if (auto* ui = getComponent<AchievementUI>()) ui->setMaxLevel(maxLevel);
    if (!AchievementManager::specialRewardPopup && AchievementManager::instance)
        AchievementManager::instance->findSpecialDealPopup();
}

void Achievements::setEarnable(bool on) {
    if (earnBtn) earnBtn->setInteractable(on);
    if (notifyIcon) notifyIcon->setActive(on);
}

void Achievements::getData() {
    if (!available()) return;
    const std::vector<int>& r = achievementData->listData;
    // With a cap of 100 and a record of 250, 2, 3, level is 250 / 100 = 2. The loop then offers
    // level 2, the first entry not above it. Once that is claimed, 3 is above the level, so the
    // text shows x3 and the button is off.
    level = std::min(r[0] / progressCapPerLevel, maxLevel);
    progress = r[0];
    if (r.size() == 1) {
        if (earnBtn) earnBtn->setInteractable(false);
        return;
    }
    for (std::size_t i = 1; i < r.size(); ++i) {
        if (r[i] > level) {
            if (earnAmount) earnAmount->setText(fmt::format("x{}", levelNow + 1));
            setEarnable(false);
            continue;
        }
        levelNow = r[i];
        if (earnAmount) earnAmount->setText(fmt::format("x{}", levelNow));
        setEarnable(true);
        // Counts one per row with a level to claim. After a claim onClaimReward() takes one off,
        // so a row with another level due stays at one.
        if (GameManager::instance) ++GameManager::instance->notifyAchievement;
        return;
    }
}

void Achievements::spawnStar() {
    if (!star || !bottomArea) return;
    for (int i = 0; i < maxLevel; ++i) {
        engine::GameObject* go = star(bottomArea->transform());
        auto* s = go ? go->getComponent<Star>() : nullptr;
        if (!s) continue;
        go->transform()->setLocalPosition({0, 0, 0});
        go->transform()->setLocalRotation(0);
        stars.emplace_back(s);
        s->showIcon(0);
    }
}

void Achievements::ShowAchievement() {
    const std::string title = achievement ? achievement->name() : name();
    if (achievementName) achievementName->setText(fmt::format("{} Level {}", title, level));
    // The remainder counts towards the next level: 250 with a cap of 100 shows 50/100.
    float value = static_cast<float>(progress % progressCapPerLevel);
    float max = static_cast<float>(progressCapPerLevel);
    if (progressBar) {
        progressBar->setMaxValue(max);
        progressBar->setValue(value);
        value = progressBar->value();
        max = progressBar->maxValue();
    }
    if (achievementDescription)
        achievementDescription->setText(descriptionString + ": " + number(value) + "/" + number(max));
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (stars[i]) stars[i]->showIcon(i < level ? 1 : 0);
    if (paintIcon) paintIcon->setActive(skillReward == paint);
    if (boomIcon) boomIcon->setActive(skillReward != paint);
}

void Achievements::showUnavailable() {
    level = 0;
    const std::string title = achievement ? achievement->name() : name();
    if (achievementName) achievementName->setText(title);
    if (achievementDescription) achievementDescription->setText("Not available");
    if (progressBar) progressBar->setValue(progressBar->minValue());
    if (earnAmount) earnAmount->setText("");
    setEarnable(false);
    if (paintIcon) paintIcon->setActive(skillReward == paint);
    if (boomIcon) boomIcon->setActive(skillReward != paint);
}

void Achievements::onEarnClick() {
    engine::GameObject* dialog = AchievementManager::specialRewardPopup.get();
    auto* controller = dialog ? dialog->getComponent<ClaimDialogController>() : nullptr;
    if (!controller) return;
    // Nothing is paid here; the dialog gets the row and the amount, and payment goes through
    // onRewardX1() or onRewardX2().
    controller->setAchievementRef(this);
    controller->setTextReward(fmt::format("x{}", levelNow));
    controller->setRewardSprite(skillReward == paint ? paintSprite : bombSprite);
    controller->show();
}

void Achievements::onRewardX1() {
    if (!claimable()) return;
    // Pay before claiming: onClaimReward() calls getData(), which may move levelNow to the next
    // level and change the amount.
    readSkillRemain(false);
    onClaimReward();
}

void Achievements::onRewardX2() {
    PlayEvents& events = PlayEvents::get();
    if (!events.rewardsOffered()) {
        engine::Log::warning("Achievement row {}: no advertising; the double reward is not offered", name());
        return;
    }
    // The report can arrive after the row is gone, so the callback holds a Ref and tests it
    // instead of using this.
    engine::Ref<Achievements> self(this);
    events.rewardWanted.invoke(PlayReward::DoubledAchievement, [self](bool earned) {
        // A late second report of the same advertisement must not pay twice.
        if (!earned || !self || !self->claimable()) return;
        self->readSkillRemain(true);
        self->onClaimReward();
    });
}

// Adds the reward to the stored count, at index 1 for paint and 0 for the bomb, and saves both.
// Level 3 pays 3, or 6 when doubled.
void Achievements::readSkillRemain(bool isDoubleReward) {
    const std::string path = SkillRemainFile::path();
    auto counts = SkillRemainFile::read(path);
    if (!counts) return;
    int& count = (*counts)[skillReward == paint ? 1 : 0];
    const int reward = isDoubleReward ? engine::Mathf::saturatingAdd(levelNow, levelNow) : levelNow;
    count = engine::Mathf::saturatingAdd(count, reward);
    saveSkillRemain({(*counts)[0], (*counts)[1]});
}

void Achievements::saveSkillRemain(const std::vector<int>& listSkillRemain) {
    // Entries the list lacks keep the default count, and extra ones are ignored.
    SkillRemainFile::Counts counts{SkillRemainFile::kDefaultCount, SkillRemainFile::kDefaultCount};
    for (std::size_t i = 0; i < counts.size() && i < listSkillRemain.size(); ++i)
        counts[i] = listSkillRemain[i];
    SkillRemainFile::write(SkillRemainFile::path(), counts);
}

void Achievements::onClaimReward() {
    if (!available()) return;
    saveAchievementFile(achievementData->recordPath(), achievementData->listData);
    getData();
    if (GameManager::instance) --GameManager::instance->notifyAchievement;
}

void Achievements::saveAchievementFile(const std::string& achievementPath, std::vector<int>& listData) {
    // The counter (index 0) is not a level: only the claimed level's own line goes.
    auto it = std::find(listData.begin() + (listData.empty() ? 0 : 1), listData.end(), levelNow);
    // The list is the row's own, so memory and file change together: 250, 2, 3 with levelNow 2
    // becomes 250, 3.
    if (it != listData.end()) listData.erase(it);
    AchievementRecord::write(achievementPath, listData);
}

}  // namespace hueworks
