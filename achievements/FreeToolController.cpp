#include "achievements/FreeToolController.h"

#include "engine/core/GameObject.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/PlayEvents.h"
#include "game/storage/SkillRemainFile.h"

namespace hueworks {

void FreeToolController::start() {
    engine::InterfaceRef<FreeToolOffer>::offer(this);  // for a player the scene builder did not hand it
    index = engine::Random::range(0, 2);
    auto* t = transform();
    if (t->childCount() > 3 && index < static_cast<int>(listSpriteSkill.size()))
        if (auto* image = t->getChild(3)->gameObject()->getComponent<engine::Image>())
            image->setSprite(listSpriteSkill[static_cast<std::size_t>(index)]);
    setShown(false);
    // A finished picture opened again draws the offer while its scene sets up, before this start hides the
    // panel: its no-thanks button must not come up later over nothing.
    cancelInvoke();
}

void FreeToolController::setShown(bool shown) {
    if (auto* canvas = getComponent<engine::Canvas>()) canvas->setEnabled(shown);
}

bool FreeToolController::shown() const {
    const auto* canvas = getComponent<engine::Canvas>();
    return canvas && canvas->enabled();
}

void FreeToolController::showFreeTool() {
    setShown(true);
    invoke(kNoThanksDelay, [this] { showNoThankBtn(); });
}

void FreeToolController::showNoThankBtn() {
    if (!noThankBtn) return;
    noThankBtn->setActive(true);
    // Opaque at once: a label still fading in reads as light grey on the white button.
    for (auto* label : noThankBtn->getComponentsInChildren<engine::Text>())
        label->setColor(label->color().withAlpha(1));
}

void FreeToolController::onNoThankBtn() {
    setShown(false);
}

void FreeToolController::onClaimBtn() {
    readSkillRemain();
    engine::Ref<FreeToolController> self = this;
    PlayEvents::get().rewardWanted.invoke(PlayReward::FreeTool, [self](bool earned) {
        if (earned && self) self->payClaim();
    });
}

void FreeToolController::payClaim() {
    // No file yet: the counts every reader takes for a missing file, so a watched advertisement always pays.
    if (listSkillRemain.size() < 2) listSkillRemain.assign(2, SkillRemainFile::kDefaultCount);
    int& claimed = listSkillRemain[static_cast<std::size_t>(index)];
    claimed = engine::Mathf::saturatingAdd(claimed, kClaimUses);
    saveSkillRemain();
    // The boosters on screen write their own counts at the next save: they take the claim too.
    PlayEvents::get().boostersAdded.invoke(index, kClaimUses);
    setShown(false);
}

void FreeToolController::readSkillRemain() {
    // Cleared first: a failed read leaves the list empty, which payClaim() takes as its cue for
    // the default counts.
    listSkillRemain.clear();
    if (auto counts = SkillRemainFile::read(SkillRemainFile::path()))
        listSkillRemain = {(*counts)[0], (*counts)[1]};
}

void FreeToolController::saveSkillRemain() {
    if (listSkillRemain.size() < 2) return;
    SkillRemainFile::write(SkillRemainFile::path(), {listSkillRemain[0], listSkillRemain[1]});
}

}  // namespace hueworks
