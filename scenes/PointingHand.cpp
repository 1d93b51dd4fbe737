/*
 * Assembles a pointing hand from stacked copies of one glyph under a root, a skeleton and a pose.
 * The caller moves and shows the root, while the looping clip acts on the pose, so the two
 * movements do not overwrite each other.
 */
#include "scenes/PointingHand.h"

#include "engine/core/GameObject.h"
#include "engine/io/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace hueworks::PointingHand {

namespace {
constexpr engine::Color kOutline{0.16f, 0.14f, 0.24f, 1};
constexpr engine::Color kShadow{0, 0, 0, 0.3f};
constexpr int kIconFont = 1;
}  // namespace

engine::GameObject* build(const std::string& name, engine::RectTransform* root, const char* glyph,
                          float rootScale, platform::FrameSkeletonAnimation::Clip idle) {
    engine::RectTransform* r = engine::Ui::rect(name, root, {1, 1});
    r->setLocalScale({rootScale, rootScale, 1});
    engine::RectTransform* skeleton = engine::Ui::rect("skeleton", r, {1, 1});
    // Cancels the root's scale: with rootScale 0.5 the skeleton gets 2, and the glyph keeps its
    // size. A rootScale of zero would divide by zero here.
    skeleton->setLocalScale({1 / rootScale, 1 / rootScale, 1});
    engine::RectTransform* pose = engine::Ui::rect("pose", skeleton, {1, 1});
    // Copies of the glyph drawn first (siblings draw in order), the white one last.
    auto layer = [&](const char* layerName, engine::Vector2 offset, engine::Color colour) {
        engine::RectTransform* art = engine::Ui::rect(layerName, pose, {150, 150});
        // In the 150 by 150 box this point lies 45 from the left and 135 from the bottom.
        art->setPivot({0.3f, 0.9f});  // the fingertip sits on the hand's position
        art->setAnchoredPosition(offset);
        auto* t = art->gameObject()->addComponent<engine::Text>();
        t->setText(glyph);
        t->setFontSize(130);
        t->setColor(colour);
        t->setAlignment(engine::TextAnchor::MiddleCenter);
        t->setRaycastTarget(false);  // a press goes through to what the hand points at
        t->setFontId(kIconFont);
        t->setWrap(false);
    };
    layer("shadow", {9, -12}, kShadow);
    // Straight copies move 4 and diagonal ones 3 each way, about 4.2 in length, which keeps the
    // outline nearly even all round.
    for (engine::Vector2 o :
         {engine::Vector2{-4, 0}, {4, 0}, {0, -4}, {0, 4}, {-3, -3}, {3, -3}, {-3, 3}, {3, 3}})
        layer("outline", o, kOutline);
    layer("glyph", {0, 0}, engine::Color::white());
    auto* anim = r->gameObject()->addComponent<platform::FrameSkeletonAnimation>();
    anim->pose = pose;
    anim->addAnimation("Idle", std::move(idle));
    anim->setAnimation("Idle", true);
    r->setPosition({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f, 0});
    r->gameObject()->setActive(false);
    return r->gameObject();
}

platform::FrameSkeletonAnimation::Clip bob() {
    // The second coordinate runs 0, 6, 10, 6, so the loop returns to 0 by a small step instead of
    // a jump from 10.
    return {{{{0, 0}, 1, 0}, {{0, 6}, 1, 0}, {{0, 10}, 1, 0}, {{0, 6}, 1, 0}}, 6};
}

}  // namespace hueworks::PointingHand
