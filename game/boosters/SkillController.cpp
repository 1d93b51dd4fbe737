#include "game/boosters/SkillController.h"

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
#include "game/board/BoardModel.h"
#include "game/input/CheckIfUI.h"
#include "game/play/PlayEvents.h"
#include "game/storage/SkillRemainFile.h"

namespace hueworks {

namespace {
template <typename T>
T* componentOnChild(engine::Transform* t, int index) {
    if (!t || index >= t->childCount()) return nullptr;
    return t->getChild(index)->gameObject()->getComponent<T>();
}
}  // namespace

void SkillController::awake() {
    // The boosters' counts are saved with the progress, whenever the board saves it.
    if (BoardModel* b = board.get()) board_.connect(*b, b->saved, [this] { saveSkillRemain(); });
}

void SkillController::start() {
    if (pixelLayer == 0) pixelLayer = engine::LayerMask::getMask({"Pixel"});
    readSkillRemain();
    if (listSkillRemain.size() >= 2) {
        bombRemain = listSkillRemain[0];
        paintRemain = listSkillRemain[1];
    }
    takeButtonParts();
    showCounts();
    play_.connect(PlayEvents::get().boostersAdded, [this](int booster, int uses) {
        int& count = booster == 0 ? bombRemain : paintRemain;
        count = engine::Mathf::saturatingAdd(count, uses);
        showCounts();
        if (board) board->markChanged();
    });
}

void SkillController::onDestroy() {
    play_.clear();
    board_.clear();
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

// No colour selected: its button and cells show plain (the palette and the board see to that).
void SkillController::unPickColorBtn() {
    if (board) board->select(-1);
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
    if (board) board->putAside();
    chooseSkillArmed(chosen, other);
    if (board) board->setBoosterArmed(isBombing || isPainting);
    if (!isBombing && !isPainting) restoreColour();
}

void SkillController::restoreColour() {
    if (board) board->restorePutAside();
}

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
    engine::Ref<SkillController> self = this;
    PlayEvents::get().rewardWanted.invoke(chosen.refill, [self, remain = chosen.remain](bool earned) {
        if (!earned || !self) return;
        int& count = self.get()->*remain;
        count = engine::Mathf::saturatingAdd(count, kRewardUses);
        self->showCounts();
        if (self->board) self->board->markChanged();
    });
}

int SkillController::cellAt(engine::Vector3 p) {
    // The cells' layer is named when the grid is built, which may be after this component started.
    if (pixelLayer == 0) pixelLayer = engine::LayerMask::getMask({"Pixel"});
    const engine::RaycastHit2D hit =
        engine::Physics2D::raycast({p.x, p.y}, {0, 0}, engine::Physics2D::kInfinity, pixelLayer);
    return hit ? board->cellIndexOf(*hit.collider->gameObject()) : -1;
}

void SkillController::update() {
    if (!board || (!isBombing && !isPainting)) return;
    const bool pressed =
        engine::Input::getMouseButtonDown(0) ||
        (engine::Input::touchCount() > 0 && engine::Input::getTouch(0).phase == engine::TouchPhase::Began);
    if (!pressed || CheckIfUI::IsPointerOverUIElement() || CheckIfUI::IsPointerOffBoard()) return;
    useArmedAt(CheckIfUI::pointerWorldPosition());
}

bool SkillController::useArmedAt(engine::Vector3 worldPoint) {
    if (!board || (!isBombing && !isPainting)) return false;
    const int hit = cellAt(worldPoint);
    if (hit < 0) return false;  // a tap beside the picture keeps the booster armed
    if (isBombing)
        useBomb(hit);
    else
        usePaint(hit);
    return true;
}

// A use is counted before its cells are painted: one that finishes the picture is in the finish's save.
void SkillController::useBomb(int hit) {
    bombRemain -= 1;
    const engine::Vector3 c = board->worldPositionOf(hit);
    for (engine::Collider2D* collider :
         engine::Physics2D::overlapCircleAll({c.x, c.y}, kBombRadius, pixelLayer))
        board->paint(board->cellIndexOf(*collider->gameObject()));
    used(bombImg, bombNor, 0);
}

void SkillController::usePaint(int hit) {
    paintRemain -= 1;
    const int colour = board->colourOf(hit);
    // Every cell of the colour, in index order; a copy, so the walk never follows a list that changes.
    const std::vector<int> cells = board->cellsToPaint();
    for (int cell : cells)
        if (board->colourOf(cell) == colour) board->paint(cell);
    used(paintImg, paintNor, 1);
}

// A booster went off: it is disarmed, its sound plays, and the touch saves the new count as it ends.
void SkillController::used(const engine::Ref<engine::Image>& image,
                           const std::shared_ptr<engine::Sprite>& icon, std::size_t sound) {
    board->keepStroke();
    isBombing = isPainting = false;
    board->setBoosterArmed(false);
    setIcon(image, icon);
    playSound(sound);
    showCounts();
    restoreColour();
}

void SkillController::playSound(std::size_t entry) {
    if (entry < listSkillSoundEffect.size() && listSkillSoundEffect[entry] && AudioManager::instance)
        AudioManager::instance->playOneShot(listSkillSoundEffect[entry]);
}

void SkillController::readSkillRemain() {
    listSkillRemain.clear();
    if (auto counts = SkillRemainFile::read(SkillRemainFile::path()))
        listSkillRemain = {(*counts)[0], (*counts)[1]};
}

void SkillController::saveSkillRemain() {
    listSkillRemain = {bombRemain, paintRemain};
    SkillRemainFile::write(SkillRemainFile::path(), {bombRemain, paintRemain});
}

}  // namespace hueworks
