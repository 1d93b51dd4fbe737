/*
 * Runs the two boosters, the bomb and the paint, from the button press to the spent use. A press
 * on a button arms one booster and disarms the other, or asks for a reward when no use is left;
 * the next press on a cell, found by a point cast, spends the armed one. Both then take the same
 * steps: count down, paint the cells and report each to the player, disarm, and bring back the
 * colour held in heldColorID_. Counts are read from the saved file at the start and go back to it
 * through saveSkillRemain.
 */
#include "game/SkillController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "game/CheckIfUI.h"
#include "game/ColorBtn.h"
#include "game/ColorsBoard.h"
#include "game/Importer.h"
#include "game/Pixel.h"
#include "game/PlayEvents.h"
#include "game/Player.h"
#include "game/SkillRemainFile.h"

namespace hueworks {

namespace {
// Null when t is null, when it has too few children, or when the child lacks a T, so the button
// parts stay optional.
template <typename T>
T* componentOnChild(engine::Transform* t, int index) {
    if (!t || index >= t->childCount()) return nullptr;
    return t->getChild(index)->gameObject()->getComponent<T>();
}
}  // namespace

void SkillController::start() {
    if (!player) player = getComponent<Player>();
    if (pixelLayer == 0) pixelLayer = engine::LayerMask::getMask({"Pixel"});
    readSkillRemain();
    // With no readable file the list is empty, and the counts the component already holds stand.
    if (listSkillRemain.size() >= 2) {
        bombRemain = listSkillRemain[0];
        paintRemain = listSkillRemain[1];
    }
    takeButtonParts();
    showCounts();
    // Booster 0 is the bomb and any other number the paint. The sum stops at the limit of int
    // instead of wrapping.
    play_.connect(PlayEvents::get().boostersAdded, [this](int booster, int uses) {
        int& count = booster == 0 ? bombRemain : paintRemain;
        count = engine::Mathf::saturatingAdd(count, uses);
        showCounts();
    });
}

// The handler holds a bare this, so it must not outlive the component.
void SkillController::onDestroy() {
    play_.clear();
}

void SkillController::takeButtonParts() {
    if (bombBtn) {
        auto* t = bombBtn->transform();
        if (!bombImg) bombImg = componentOnChild<engine::Image>(t, 0);
        if (!bombText && t->childCount() > 1) bombText = componentOnChild<engine::Text>(t->getChild(1), 0);
    }
    if (paintBtn) {
        auto* t = paintBtn->transform();
        if (!paintImg) paintImg = componentOnChild<engine::Image>(t, 0);
        if (!paintText && t->childCount() > 1) paintText = componentOnChild<engine::Text>(t->getChild(1), 0);
    }
}

void SkillController::showCounts() {
    if (bombText) bombText->setText(std::to_string(bombRemain));
    if (paintText) paintText->setText(std::to_string(paintRemain));
}

void SkillController::setIcon(const engine::Ref<engine::Image>& image,
                              const std::shared_ptr<engine::Sprite>& sprite) {
    if (image && sprite) image->setSprite(sprite);
}

void SkillController::unPickColorBtn() {
    if (!player) return;
    if (colorBoardMask) {
        // "ColorBtn_" + the selected colour, wherever the bar keeps it below the mask.
        const std::string name = "ColorBtn_" + std::to_string(player->selectedColorID);
        for (auto* btn : colorBoardMask->getComponentsInChildren<ColorBtn>())
            if (btn->gameObject()->name() == name) btn->setNumberStyle(false);
    }
    player->changeUnSelectedPixelColor();
    // Set last: the button's name above is built from the colour still selected.
    player->selectedColorID = -1;
}

void SkillController::chooseBomb() {
    chooseSkill({&SkillController::bombRemain, &SkillController::isBombing, &SkillController::bombImg,
                 &SkillController::bombNor, &SkillController::bombColored, PlayReward::Bomb},
                {&SkillController::paintRemain, &SkillController::isPainting, &SkillController::paintImg,
                 &SkillController::paintNor, &SkillController::paintColored, PlayReward::Paint});
}

void SkillController::choosePaint() {
    chooseSkill({&SkillController::paintRemain, &SkillController::isPainting, &SkillController::paintImg,
                 &SkillController::paintNor, &SkillController::paintColored, PlayReward::Paint},
                {&SkillController::bombRemain, &SkillController::isBombing, &SkillController::bombImg,
                 &SkillController::bombNor, &SkillController::bombColored, PlayReward::Bomb});
}

// Arms or disarms the chosen booster (disarming the other), or offers its refill when none is left.
// The selected colour is put aside while a booster is armed and comes back when it is used or disarmed.
void SkillController::chooseSkill(const Skill& chosen, const Skill& other) {
    // Kept only from a real selection: going from an armed bomb to the paint finds -1 here, and
    // the colour held since the bomb was armed must survive.
    if (player && player->selectedColorID > 0) heldColorID_ = player->selectedColorID;
    unPickColorBtn();
    chooseSkillArmed(chosen, other);
    // Either flag counts: asking for an empty booster leaves the other one armed, and the colour
    // then stays held.
    if (isBombing || isPainting) {
        if (ColorBtn* held =
                player && player->colorsBoard ? player->colorsBoard->buttonOf(heldColorID_) : nullptr)
            held->setLook(ColorBtn::Look::Held);
    } else {
        restoreColour();
    }
}

// heldColorID_ is cleared first, so a held colour comes back at most once. If a colour was
// selected meanwhile, that choice stands and the held one is dropped.
void SkillController::restoreColour() {
    const int held = heldColorID_;
    heldColorID_ = -1;
    if (!player || !player->colorsBoard || held <= 0 || player->selectedColorID != -1) return;
    player->colorsBoard->selectNearest(held);
}

// Skill carries pointers to members, so this one body serves both boosters. With bombRemain at 2,
// a first press arms the bomb and turns the paint off, and a second only disarms the bomb; neither
// spends a use.
void SkillController::chooseSkillArmed(const Skill& chosen, const Skill& other) {
    if (this->*chosen.remain > 0) {
        if (this->*chosen.active) {
            this->*chosen.active = false;
            setIcon(this->*chosen.image, this->*chosen.normal);
        } else {
            this->*chosen.active = true;
            this->*other.active = false;
            setIcon(this->*chosen.image, this->*chosen.colored);
            setIcon(this->*other.image, this->*other.normal);
        }
        return;
    }
    // The answer may come later, so it goes through a Ref that is checked first, and it takes the
    // remain pointer by value because chosen may be gone by then. An earned reward adds uses but
    // arms nothing: the button must be pressed again.
    engine::Ref<SkillController> self = this;
    PlayEvents::get().rewardWanted.invoke(chosen.refill, [self, remain = chosen.remain](bool earned) {
        if (!earned || !self) return;
        int& count = self.get()->*remain;
        count = engine::Mathf::saturatingAdd(count, kRewardUses);
        self->showCounts();
    });
}

Pixel* SkillController::cellAt(engine::Vector3 p) {
    // The cells' layer is named when the grid is built, which may be after this component started.
    if (pixelLayer == 0) pixelLayer = engine::LayerMask::getMask({"Pixel"});
    // A ray with no direction tests the single point p.
    const engine::RaycastHit2D hit =
        engine::Physics2D::raycast({p.x, p.y}, {0, 0}, engine::Physics2D::kInfinity, pixelLayer);
    return hit ? hit.collider->gameObject()->getComponent<Pixel>() : nullptr;
}

void SkillController::update() {
    if (!player || (!isBombing && !isPainting)) return;
    // Only the frame in which a press begins counts, so holding it does not spend a second use.
    const bool pressed =
        engine::Input::getMouseButtonDown(0) ||
        (engine::Input::touchCount() > 0 && engine::Input::getTouch(0).phase == engine::TouchPhase::Began);
    if (!pressed || CheckIfUI::IsPointerOverUIElement() || CheckIfUI::IsPointerOffBoard()) return;
    useArmedAt(CheckIfUI::pointerWorldPosition());
}

// Returns true once a use is spent, whatever the number of cells it painted.
bool SkillController::useArmedAt(engine::Vector3 worldPoint) {
    if (!player || (!isBombing && !isPainting)) return false;
    Pixel* hit = cellAt(worldPoint);
    if (!hit) return false;  // a tap beside the picture keeps the booster armed
    if (isBombing)
        useBomb(*hit);
    else
        usePaint(*hit);
    return true;
}

void SkillController::useBomb(Pixel& hit) {
    // Counted before the cells are painted: a bomb that finishes the picture is in the finish's save.
    bombRemain -= 1;
    // The circle is centred on the cell hit, not on the tap, so where in the cell the tap lands
    // makes no difference.
    const engine::Vector3 c = hit.transform()->position();
    for (engine::Collider2D* collider :
         engine::Physics2D::overlapCircleAll({c.x, c.y}, kBombRadius, pixelLayer)) {
        Pixel* cell = collider->gameObject()->getComponent<Pixel>();
        if (!cell || cell->isColored) continue;
        cell->setTrueColor();
        player->caculateRemainPixelColor(cell->colorID, cell->index());
    }
    player->isColoredSomething = true;
    isBombing = false;
    setIcon(bombImg, bombNor);
    playSound(0);
    showCounts();
    restoreColour();
}

void SkillController::usePaint(const Pixel& hit) {
    paintRemain -= 1;  // before the cells, as the bomb's
    // The colour comes from the cell tapped, not from the selection, which chooseSkill has put
    // aside.
    const int colour = hit.colorID;
    if (player->importer) {
        // A copy: a finished picture may rebuild nothing, but the list must not shift under the walk.
        const auto cells = player->importer->listPixel;
        for (const auto& ref : cells) {
            Pixel* cell = ref.get();
            if (!cell || cell->colorID != colour || cell->isColored) continue;
            cell->setTrueColor();
            player->caculateRemainPixelColor(cell->colorID, cell->index());
        }
    }
    player->isColoredSomething = true;
    isPainting = false;
    setIcon(paintImg, paintNor);
    playSound(1);
    showCounts();
    restoreColour();
}

void SkillController::playSound(std::size_t entry) {
    if (entry < listSkillSoundEffect.size() && listSkillSoundEffect[entry] && AudioManager::instance)
        AudioManager::instance->playOneShot(listSkillSoundEffect[entry]);
}

void SkillController::readSkillRemain() {
    // Emptied first, so a failed read leaves no old counts for start to take.
    listSkillRemain.clear();
    if (auto counts = SkillRemainFile::read(SkillRemainFile::path()))
        listSkillRemain = {(*counts)[0], (*counts)[1]};
}

void SkillController::saveSkillRemain() {
    listSkillRemain = {bombRemain, paintRemain};
    SkillRemainFile::write(SkillRemainFile::path(), {bombRemain, paintRemain});
}

}  // namespace hueworks
