#include "scenes/TutorialScene.h"

#include <algorithm>
#include <string>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/io/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/board/Importer.h"
#include "game/boosters/SkillController.h"
#include "game/coloring/Player.h"
#include "game/input/ZoomInZoomOut.h"
#include "game/theme/DevicePrompt.h"
#include "game/theme/ThemeColor.h"
#include "menu/guide/TutorialPlay.h"
#include "menu/guide/TutorialWords.h"
#include "platform/skeletal/FrameSkeletonAnimation.h"
#include "scenes/ColoringTools.h"
#include "scenes/GameScene.h"
#include "scenes/PointingHand.h"

namespace hueworks {

namespace {

using engine::RectTransform;
using engine::Vector2;
using Clip = platform::FrameSkeletonAnimation::Clip;

constexpr int kGuideSortingOrder = 15;     // over the play canvas (10), under the end screen (20)
constexpr float kHandColoringScale = 160;  // skeleton units; the "Draw" step scales it to 200
constexpr engine::Color kDim{0.05f, 0.04f, 0.08f, 0.62f};  // the guide's frame: dark in both looks
using PointingHand::bob;
using PointingHand::kPanGlyph;
using PointingHand::kTouchGlyph;

float W() {
    return static_cast<float>(engine::Screen::width());
}
float H() {
    return static_cast<float>(engine::Screen::height());
}

// A text in a fixed colour, or in a theme role.
engine::Text* text(RectTransform* r, const std::string& s, int size, std::variant<engine::Color, Paint> color,
                   bool bold = false) {
    auto* t = r->gameObject()->addComponent<engine::Text>();
    t->setText(s);
    t->setFontSize(std::max(1, size));
    if (const auto* fixed = std::get_if<engine::Color>(&color))
        t->setColor(*fixed);
    else
        ThemeColor::bind(t, std::get<Paint>(color));
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    t->setRaycastTarget(false);
    if (bold) t->setFontStyle(engine::FontStyle::Bold);
    return t;
}

// A full-size group that starts inactive, so panels placed in it stay unseen until the group is
// switched on.
RectTransform* overlay(const std::string& name, RectTransform* parent) {
    RectTransform* r = engine::Ui::rect(name, parent);
    r->stretchToParent();
    r->gameObject()->setActive(false);
    return r;
}

// A dim panel along the top (pivot at its top edge) or the bottom (pivot at its bottom edge).
RectTransform* panel(const std::string& name, RectTransform* parent, bool top, float height) {
    RectTransform* r = engine::Ui::rect(name, parent);
    // Both anchors share one y, so the panel spans the parent's width and the height alone sets
    // how far it reaches. With top set, edge and pivot are both at 1 and it grows downward;
    // otherwise it grows upward from the bottom.
    r->setAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
    r->setPivot({0.5f, top ? 1.0f : 0.0f});
    r->setSizeDelta({0, height});
    // Only dims: the coloring scene's own layout decides where its buttons are, and a panel that took
    // presses could cover the very button a step waits for.
    auto* image = r->gameObject()->addComponent<engine::Image>();
    image->setColor(kDim);
    image->setRaycastTarget(false);
    return r;
}

// A rounded card of the guide's (its shadow outside the rectangle), w x h units, in the theme's surface.
engine::Image* roundedCard(RectTransform* r, float w, float h, float alpha = 1) {
    constexpr int kShadow = 14;
    auto* card = r->gameObject()->addComponent<engine::Image>();
    card->setSprite(engine::ShapeSprites::card(static_cast<int>(w), static_cast<int>(h),
                                               static_cast<int>(std::min(w, h) / 4), kShadow, 4));
    // The sprite's shadow reaches past the card: the image is drawn that much larger.
    r->setSizeDelta({w + 2 * kShadow, h + 2 * kShadow});
    ThemeColor::bind(card, {UiRole::Surface, alpha});
    card->setRaycastTarget(false);  // a drag that starts on a card still pans the picture
    return card;
}

// A card of words, one or two short lines, waiting off screen to the right; the guide places it clear of
// its hand when it shows it.
RectTransform* instruction(const std::string& name, RectTransform* root, const std::string& s) {
    constexpr float kW = 820, kH = 150;
    RectTransform* r = engine::Ui::rect(name, root, {kW, kH});
    roundedCard(r, kW, kH, 0.97f);
    RectTransform* label = engine::Ui::rect("Text", r, {kW - 60, kH - 30});
    engine::Text* words = DevicePrompt::bind(text(label, s, 44, Paint(UiRole::Ink), true), s);
    words->setWrap(true);
    words->setShrinkToFit(true);
    r->setPosition({2 * W(), 0.7f * H(), 0});
    return r;
}

Clip swipe() {
    return {{{{-120, 0}, 1, 0}, {{-40, 0}, 1, 0}, {{40, 0}, 1, 0}, {{120, 0}, 1, 0}}, 5};
}
Clip pinch(bool in) {
    return in ? Clip{{{{0, 0}, 1.1f, 0}, {{0, 0}, 1.0f, 0}, {{0, 0}, 0.9f, 0}, {{0, 0}, 0.8f, 0}}, 5}
              : Clip{{{{0, 0}, 0.8f, 0}, {{0, 0}, 0.9f, 0}, {{0, 0}, 1.0f, 0}, {{0, 0}, 1.1f, 0}}, 5};
}
// A press and a short stroke, looped while the player paints with a long press.
Clip draw() {
    return {
        {{{0, 12}, 1, 0}, {{0, 0}, 0.92f, -8}, {{20, -4}, 0.92f, -8}, {{40, -8}, 0.92f, -8}, {{20, 4}, 1, 0}},
        6};
}

// Fills the guide from the scene by object name, so renaming "Player", "Main Camera" or
// "ColorsBoardMask" breaks the link. Whatever is not found keeps its field as it was.
void wireColoring(TutorialPlay* guide) {
    engine::GameObject* playerObject = engine::GameObject::findIn("Player", false);
    if (Player* player = playerObject ? playerObject->getComponent<Player>() : nullptr) {
        guide->player = player;
        guide->picture = player->pictureObj;
    }
    if (auto* skills = playerObject ? playerObject->getComponent<SkillController>() : nullptr) {
        guide->skillControler = skills;
        if (skills->bombBtn) guide->bombBtn = skills->bombBtn->gameObject();
        if (skills->paintBtn) guide->paintBtn = skills->paintBtn->gameObject();
    }
    if (engine::GameObject* camera = engine::GameObject::findIn("Main Camera", false)) {
        guide->cam = camera->getComponent<engine::Camera>();
        guide->camZoomAndDrag = camera->getComponent<ZoomInZoomOut>();
    }
    guide->ColorBoardMask = engine::GameObject::findIn("ColorsBoardMask", false);
    // Checks the player, skills, camera and color bar together. A gap is only logged, and the
    // guide is still built.
    if (!guide->player || !guide->skillControler || !guide->cam || !guide->ColorBoardMask)
        engine::Log::error("Tutorial guide: the coloring objects it watches are not all there");
}

// Makes three hidden groups of dim panels that leave a clear band between top and bottom. At
// canvasH 1920 the coloring group's top panel is 1470 high and its bottom one 150, so y 150 to 450
// stays clear, the same numbers that bound the palette strip in buildPalette. The booster group
// leaves 450 to 600 clear.
void buildOverlays(TutorialPlay* guide, RectTransform* root, float canvasH) {
    RectTransform* zoom = overlay("ZoomAndDragTutorialGO", root);
    guide->ZoomAndDragTutorialGO = zoom->gameObject();
    guide->dragTransparentBG_1 = panel("dragTransparentBG_1", zoom, true, 260);
    guide->dragTransparentBG_2 = panel("dragTransparentBG_2", zoom, false, 600);
    // Both drag panels wait outside the screen. Each position places the pivot edge: the top
    // panel's upper edge is 520 pixels above the screen, and the lower panel's bottom edge is 1200
    // below it.
    guide->dragTransparentBG_1->setPosition({W() / 2, H() + 2 * 260, 0});
    guide->dragTransparentBG_2->setPosition({W() / 2, -2 * 600, 0});
    RectTransform* coloring = overlay("ColoringTutorialBG", root);
    guide->ColoringTutorialBG = coloring->gameObject();
    guide->coloringTransparentBG_1 = panel("coloringTransparentBG_1", coloring, true, canvasH - 450);
    guide->coloringTransparentBG_2 = panel("coloringTransparentBG_2", coloring, false, 150);
    guide->coloringTransparentBG_3 = panel("coloringTransparentBG_3", coloring, false, 600);
    // At 600 high it would dim the clear band, so it starts switched off.
    guide->coloringTransparentBG_3->gameObject()->setActive(false);
    RectTransform* items = overlay("UsingItemsTutorialBG", root);
    guide->UsingItemsTutorialBG = items->gameObject();
    guide->usingItemsBG1 = panel("usingItemsBG1", items, true, canvasH - 600);
    guide->usingItemsBG2 = panel("usingItemsBG2", items, false, 450);
    guide->usingItemsBG3 = panel("usingItemsBG3", items, false, 600);
}

void buildTexts(TutorialPlay* guide, RectTransform* root) {
    guide->dragTutorial_txt = instruction("dragTutorial_txt", root, TutorialWords::kDrag)->gameObject();
    guide->zoomTutorial_txt_ZoomIn =
        instruction("zoomTutorial_txt_ZoomIn", root, TutorialWords::kZoomIn)->gameObject();
    guide->zoomTutorial_txt_ZoomOut =
        instruction("zoomTutorial_txt_ZoomOut", root, TutorialWords::kZoomOut)->gameObject();
    // The colour and booster steps say theirs on one card, which the guide fills and places.
    RectTransform* step = instruction("stepCard", root, "");
    step->gameObject()->setActive(false);
    guide->stepCard = step;
    guide->stepText = step->find("Text")->gameObject()->getComponent<engine::Text>();
}

void buildHands(TutorialPlay* guide, RectTransform* root) {
    guide->handDrag = PointingHand::build("handDrag", root, kPanGlyph, 1, swipe());
    guide->handZoomIn = PointingHand::build("handZoomIn", root, kTouchGlyph, 1, pinch(true));
    guide->handZoomOut = PointingHand::build("handZoomOut", root, kTouchGlyph, 1, pinch(false));
    guide->handColoring = PointingHand::build("handColoring", root, kTouchGlyph, kHandColoringScale, bob());
    auto* skeleton = guide->handColoring->getComponent<platform::FrameSkeletonAnimation>();
    skeleton->addAnimation("Draw", draw());
    guide->handColoringSkeleton = skeleton;
    guide->handUsingItems = PointingHand::build("handUsingItems", root, kTouchGlyph, 1, bob());
}

// The first card: the guide starts when the player presses its "Start" button.
void buildStartCard(TutorialPlay* guide, RectTransform* root) {
    // The welcome card waits for its button: the dim behind it keeps the rest out of reach till then.
    RectTransform* dim = engine::Ui::rect("startDim", root);
    dim->stretchToParent();
    dim->gameObject()->addComponent<engine::Image>()->setColor({0, 0, 0, 0.35f});
    RectTransform* card = engine::Ui::rect("startCard", root, {900, 560});
    roundedCard(card, 900, 560);
    RectTransform* title = engine::Ui::rect("Title", card, {820, 120});
    title->setAnchoredPosition({0, 170});
    text(title, TutorialWords::kTitle, 64, Paint(UiRole::Ink), true);
    RectTransform* message = engine::Ui::rect("Message", card, {820, 200});
    message->setAnchoredPosition({0, 20});
    text(message, TutorialWords::kWelcome, 44, Paint(UiRole::Ink))->setWrap(true);
    RectTransform* start = engine::Ui::rect("startBtn", card, {420, 130});
    start->setAnchoredPosition({0, -170});
    auto* face = start->gameObject()->addComponent<engine::Image>();
    face->setSprite(engine::ShapeSprites::roundedRect(420, 130, 65, {255, 255, 255, 255}));
    ThemeColor::bind(face, UiRole::AccentFill);
    auto* button = start->gameObject()->addComponent<engine::Button>();
    RectTransform* caption = engine::Ui::rect("Text", start);
    caption->stretchToParent();
    text(caption, TutorialWords::kStart, 56, Paint(UiRole::OnAccent), true);
    engine::Ref<TutorialPlay> self(guide);
    engine::Ref<engine::GameObject> cardObject(card->gameObject()), dimObject(dim->gameObject());
    button->onClick.addListener([self, cardObject, dimObject] {
        if (cardObject) cardObject->setActive(false);
        if (dimObject) dimObject->setActive(false);
        if (self) self->dragTutorialStart();
    });
}

// The line of praise when the guide ends, pointing on to the library; shown over the top of the board
// for a few seconds, taking no presses.
engine::GameObject* buildPraise() {
    engine::Canvas* canvas = engine::Ui::canvas("TutorialPraise", kGuideSortingOrder);
    RectTransform* card = engine::Ui::rect("praise", canvas->transform(), {900, 200});
    card->setAnchors({0.5f, 1}, {0.5f, 1});
    card->setPivot({0.5f, 1});
    card->setAnchoredPosition({0, -200});
    roundedCard(card, 900, 200, 0.97f);
    RectTransform* label = engine::Ui::rect("Text", card, {840, 170});
    text(label, TutorialWords::kPraise, 44, Paint(UiRole::Ink), true)->setWrap(true);
    card->gameObject()->setActive(false);
    return card->gameObject();
}

}  // namespace

TutorialPlay* buildTutorialGuide() {
    engine::Canvas* canvas = engine::Ui::canvas("TutorialPlay", kGuideSortingOrder);
    const float canvasH = engine::Ui::size(canvas).y;
    auto* root = canvas->rectTransform();
    auto* guide = root->gameObject()->addComponent<TutorialPlay>();
    wireColoring(guide);
    buildOverlays(guide, root, canvasH);
    buildTexts(guide, root);
    buildHands(guide, root);
    buildStartCard(guide, root);
    guide->praise = buildPraise();
    return guide;
}

void buildTutorialScene(engine::Scene& scene) {
    buildGameScene(scene);
    // The guide plays its built-in picture and keeps no progress.
    if (engine::GameObject* playerObject = engine::GameObject::findIn("Player", false))
        if (Player* player = playerObject->getComponent<Player>(); player && player->board) {
            player->board->setPicture(player->board->picture(), false);
            if (player->importer) player->importer->builtInPicture = "Tutorial/1_1";
        }
    // The gestures and boosters the guide watches, unless the coloring scene's builder added them.
    engine::GameObject* camera = engine::GameObject::findIn("Main Camera", false);
    if (camera && !camera->getComponent<ZoomInZoomOut>()) buildColoringTools();
    buildTutorialGuide();
}

}  // namespace hueworks
