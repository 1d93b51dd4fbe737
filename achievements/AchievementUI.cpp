/*
 * Sets the sizes of one achievement row from fixed design numbers. setMaxLevel() stores the star
 * count and runs SetUp(), which derives some child sizes from the holder's; references that are
 * not set are skipped.
 */
#include "achievements/AchievementUI.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hueworks {

void AchievementUI::setMaxLevel(int max) {
    maxStar = max;
    SetUp();
}

void AchievementUI::SetUp() {
    // The phone design's W and H: the row keeps its design size and the list places it.
    constexpr int wi = 1080;
    constexpr float w = static_cast<float>(wi), h = 1920;
    // These divide as integers before the cast: 1080 / 54 = 20, and 1080 / 16 = 67, not 67.5.
    const float spacing = static_cast<float>(wi / 54);
    const float starSide = static_cast<float>(wi / 16);
    if (layoutGroup) layoutGroup->setSpacing(spacing);
    if (achievementHolder) achievementHolder->setSizeDelta({0.95f * w, 0.2f * h});
    const engine::Vector2 holder =
        achievementHolder ? achievementHolder->sizeDelta() : engine::Vector2{0.95f * w, 0.2f * h};
    const float top = 0.75f * holder.y;
    if (topArea) topArea->setSizeDelta({0, top});
    if (bottomArea) {
        // Five stars need four steps of 87 plus a last star without a gap: 4 * 87 + 67 = 415.
        bottomArea->setSizeDelta(
            {(spacing + starSide) * static_cast<float>(maxStar - 1) + starSide, starSide});
        engine::Vector3 p = bottomArea->localPosition();
        // The shift starts from the current position, so each SetUp() call moves the area 20
        // further left; the earn button shifts in the same way.
        bottomArea->setLocalPosition({p.x - spacing, p.y, 0});
    }
    if (grid) grid->setSizeDelta({0.8f * holder.x, 0});
    if (iconHolder) iconHolder->setSizeDelta({top, top});
    if (icon) icon->setSizeDelta({0.8f * top, 0.8f * top});
    if (progressBar) progressBar->setSizeDelta({0.24f * w, 0.03f * w});
    if (earnBtn) {
        engine::Vector3 p = earnBtn->localPosition();
        earnBtn->setLocalPosition({p.x - 0.02f * w, p.y, 0});
        earnBtn->setSizeDelta({static_cast<float>(wi / 5), w / 7.5f});
        const float side = earnBtn->sizeDelta().x / 3.6f;
        if (earnBtnIcon) earnBtnIcon->setSizeDelta({side, side});
        if (earnBtnTxtRect) earnBtnTxtRect->setSizeDelta({side, side});
    }
    if (earnBtnTxt) earnBtnTxt->setFontSize(wi / 28);
    if (titleTxt) titleTxt->setFontSize(static_cast<int>(w / 1080.0f * 50.0f));
    if (descriptTxt) descriptTxt->setFontSize(wi / 32);
}

}  // namespace hueworks
