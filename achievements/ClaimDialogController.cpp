/*
 * Runs the claim dialog by switching its canvas on and off and filling the reward image and amount
 * label found under it. The row that opens the dialog hands itself in through setAchievementRef,
 * and the claim buttons call back into that row for the payout. Both claim handlers and the back
 * button end in hide().
 */
#include "achievements/ClaimDialogController.h"

#include "achievements/Achievements.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hueworks {

void ClaimDialogController::awake() {
    if (engine::Image* image = rewardImage())
        if (image->transform()->childCount() > 0)
            text = image->transform()->getChild(0)->gameObject()->getComponent<engine::Text>();
    // Without the label the dialog still works, since setTextReward then does nothing.
    if (!text) engine::Log::warning("ClaimDialogController {}: no amount label at its reward image", name());
}

engine::Canvas* ClaimDialogController::canvas() const {
    return getComponent<engine::Canvas>();
}

engine::Image* ClaimDialogController::rewardImage() const {
    // Each count is checked before its getChild: index 1 needs two children, index 3 needs four.
    if (transform()->childCount() < 2) return nullptr;
    engine::Transform* window = transform()->getChild(1);
    if (window->childCount() < 4) return nullptr;
    return window->getChild(3)->gameObject()->getComponent<engine::Image>();
}

void ClaimDialogController::setAchievementRef(Achievements* _achievements) {
    achievements = _achievements;
}

void ClaimDialogController::setTextReward(const std::string& _text) {
    if (text) text->setText(_text);
}

void ClaimDialogController::setRewardSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* image = rewardImage()) image->setSprite(std::move(sprite));
}

void ClaimDialogController::show() {
    if (auto* c = canvas()) c->setEnabled(true);
}

void ClaimDialogController::hide() {
    if (auto* c = canvas()) c->setEnabled(false);
}

bool ClaimDialogController::shown() const {
    auto* c = canvas();
    return c && c->enabled();
}

void ClaimDialogController::onClaimReward() {
    // Checked again at the tap, so a level already claimed in the record pays nothing, though the
    // dialog still closes.
    if (achievements && achievements->claimable()) {
        achievements->readSkillRemain(false);
        achievements->onClaimReward();
    }
    hide();
}

void ClaimDialogController::onClaimRewardX2() {
    if (achievements) achievements->onRewardX2();
    hide();
}

void ClaimDialogController::onBtnBack() {
    hide();
}

}  // namespace hueworks
