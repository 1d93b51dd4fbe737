/*
 * Runs the guided first picture as a state machine. update polls the camera, the picked colour and
 * the boosters each frame; when the current step's condition holds, the check moves tutorialState
 * on and sets up the next step's dims, hand and words. dragTutorialStart begins the run, which
 * goes through the pan, the two zooms, the four colouring steps and the two boosters, then
 * switches the object off. isWaiting keeps a step's reaction from repeating. Hands and cards are
 * placed in screen pixels, while panel heights are in the canvas's layout units, which frame works
 * out.
 */
#include "menu/guide/TutorialPlay.h"

#include <cmath>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/Pixel.h"
#include "game/boosters/SkillController.h"
#include "game/coloring/Player.h"
#include "game/input/ZoomInZoomOut.h"
#include "game/storage/DisplaySettings.h"
#include "game/theme/DevicePrompt.h"
#include "menu/guide/TutorialCardPlace.h"
#include "menu/guide/TutorialWords.h"
#include "platform/skeletal/ISkeletonAnimation.h"

namespace hueworks {

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kHandSeconds = 1.0f;
constexpr float kCameraHoldSeconds = 0.5f;

float screenW() {
    return static_cast<float>(engine::Screen::width());
}
float screenH() {
    return static_cast<float>(engine::Screen::height());
}

}  // namespace

void TutorialPlay::start() {
    if (AdsController::instance) AdsController::instance->isShowAds = false;
    if (skillControler) {
        // The stocks before the guide uses any. The booster steps end when a stock falls below its
        // number here, say from 3 to 2.
        boomRemain = skillControler->bombRemain;
        paintRemain = skillControler->paintRemain;
    } else {
        engine::Log::error("TutorialPlay: no booster controller; the booster steps cannot end");
    }
}

// The checks run in the order of the steps and read tutorialState afresh, so a step set by one
// check can already be looked at by the next in the same frame.
void TutorialPlay::update() {
    // The pan step is the one in which the player may move the camera; before and after it the
    // camera is drawn home.
    if (tutorialState != Tutorial::drag) holdCamera();
    checkPanAndZoom();
    checkColoring();
    checkBomb();
    checkPaintBucket();
}

void TutorialPlay::onDisable() {
    // Stops the last hold, which would otherwise go on moving the camera after the guide is off.
    hold_.kill();
}

engine::Vector3 TutorialPlay::cameraHome() const {
    return player ? player->cameraHome() : engine::Vector3{0, 0, -10};
}

void TutorialPlay::holdCamera() {
    if (!cam) return;
    hold_.kill();  // one hold at a time; each frame's restarts the 0.5 s move
    // Starts again from wherever the camera is now, so a pan during the zoom or colouring steps is
    // pulled back. It drives the position and leaves the zoom free.
    hold_ = engine::Tweens::move(cam->transform(), cameraHome(),
                                 DisplaySettings::motionSeconds(kCameraHoldSeconds));
}

void TutorialPlay::checkPanAndZoom() {
    // Sideways travel counts, to either side; a purely vertical drag does not end the step.
    if (tutorialState == Tutorial::drag && zoomInputOn() && cam &&
        std::fabs(cam->transform()->position().x - cameraHome().x) >= kPanToEnd)
        dragTutorialEnd();
    // Sizes as on a full-screen phone view: the framed camera's sizes scale by the zoom's view scale.
    const float size = cam ? cam->orthographicSize() / (camZoomAndDrag ? camZoomAndDrag->viewScale : 1.f) : 0;
    // A smaller size means closer in. With a viewScale of 1.5, a camera size of 6 counts as 4.
    // Without a camera size is 0, which would pass for zoomed in, hence the test of cam.
    if (tutorialState == Tutorial::zoomIn && cam && size <= kZoomedInSize) zoomOutTutorial();
    if (tutorialState == Tutorial::zoomOut && cam && size >= kZoomedOutSize) ZoomTutorialEnd();
}

void TutorialPlay::checkColoring() {
    // Colour numbers start at 1 and palette children at 0: the hand points at child 4 and the step
    // waits for colour 5.
    if (tutorialState == Tutorial::coloring1 && isWaiting && selectedColor() == 5) {
        isWaiting = false;
        show(coloringTransparentBG_1, false);
        show(coloringTransparentBG_2, false);
        show(coloringTransparentBG_3, true);
        tutorialState = Tutorial::coloring2;
        isWaiting = true;
        // Kept in the member because later frames ask whether this cell is painted, and the stroke
        // step points at it again.
        pixelColor5 = pictureCell(kPointedCell);
        moveHand(handColoring, pixelColor5.get());
        say(TutorialWords::kPaintCell, pixelColor5.get(), handColoring);
    }
    // A separate if, not an else: should the cell be painted already, this step passes in the same
    // frame.
    if (tutorialState == Tutorial::coloring2 && isWaiting && pointedCellPainted()) {
        isWaiting = false;
        show(coloringTransparentBG_1, true);
        show(coloringTransparentBG_2, true);
        show(coloringTransparentBG_3, false);
        moveHand(handColoring, paletteButton(0));
        say(TutorialWords::kPickAgain, paletteButton(0), handColoring);
        tutorialState = Tutorial::coloring3;
    }
    // Does not ask for isWaiting, which the step before left false; picking colour 1 is enough.
    if (tutorialState == Tutorial::coloring3 && selectedColor() == 1) {
        show(coloringTransparentBG_1, false);
        show(coloringTransparentBG_2, false);
        show(coloringTransparentBG_3, true);
        moveHand(handColoring, pixelColor5.get());
        // The reference may hold a component without this interface; the hand then moves without
        // the drawing animation.
        if (auto* skeleton = dynamic_cast<platform::ISkeletonAnimation*>(handColoringSkeleton.get()))
            skeleton->setAnimation("Draw", true);
        if (handColoring) handColoring->transform()->setLocalScale({200, 200, 0.75f});
        say(TutorialWords::kPaintStroke, pixelColor5.get(), handColoring);
        isWaiting = true;
        tutorialState = Tutorial::coloring4;
    }
    // Ends as soon as colour 1 is no longer the picked one, whatever replaces it. The number of
    // painted cells is not looked at.
    if (tutorialState == Tutorial::coloring4 && isWaiting && selectedColor() != 1) {
        if (skillControler) skillControler->unPickColorBtn();
        ColoringTutorialEnd();
    }
}

// An armed booster: the panels open over the picture and the hand points at the cell to use it on.
void TutorialPlay::pointAtBoosterCell() {
    // Shared by both booster steps; tutorialState chooses the words, so it must still name the
    // step in progress.
    show(usingItemsBG1, false);
    show(usingItemsBG2, false);
    show(usingItemsBG3, true);
    pixelColor5 = pictureCell(kBoosterCell);
    moveHand(handUsingItems, pixelColor5.get());
    say(tutorialState == Tutorial::usingItems1 ? TutorialWords::kBombUse : TutorialWords::kBucketUse,
        pixelColor5.get(), handUsingItems);
    // Clears the flag the callers test, so the hand is sent off once and not in each frame the
    // booster stays armed.
    isWaiting = false;
}

void TutorialPlay::checkBomb() {
    if (tutorialState != Tutorial::usingItems1 || !skillControler) return;
    if (isWaiting && skillControler->isBombing) {
        pointAtBoosterCell();
    }
    // Both halves matter: a bomb put away unused also has isBombing false, but the stock has not
    // dropped. From a start of 3, the step ends at 2 with the bomb no longer armed.
    if (!skillControler->isBombing && skillControler->bombRemain < boomRemain) {
        tutorialState = Tutorial::usingItems2;
        show(usingItemsBG1, true);
        show(usingItemsBG2, true);
        show(usingItemsBG3, false);
        moveHand(handUsingItems, paintBtn.get());
        say(TutorialWords::kBucket, paintBtn.get(), handUsingItems);
        // Set again for the bucket step, since arming the bomb cleared it.
        isWaiting = true;
    }
}

void TutorialPlay::checkPaintBucket() {
    if (tutorialState != Tutorial::usingItems2 || !skillControler) return;
    if (isWaiting && skillControler->isPainting) {
        pointAtBoosterCell();
    }
    if (!skillControler->isPainting && skillControler->paintRemain < paintRemain) {
        showPraise();
        // The guide's end: update stops with the object, and onDisable drops the camera hold.
        gameObject()->setActive(false);
    }
}

void TutorialPlay::showPraise() {
    if (!praise) return;
    praise->setActive(true);
    // The callback holds its own reference and does not touch this object, which is switched off
    // right after the call.
    engine::Ref<engine::GameObject> shown = praise;
    engine::Tweens::delayedCall(kPraiseSeconds, [shown] {
        if (shown) shown->setActive(false);
    });
}

void TutorialPlay::dragTutorialStart() {
    tutorialState = Tutorial::drag;
    hold_.kill();  // the pan step is the player's: the last hold does not run on into it
    slideIn(dragTutorial_txt, handDrag);
    show(ZoomAndDragTutorialGO, true);
    slideY(dragTransparentBG_1, screenH());
    slideY(dragTransparentBG_2, 0);
    show(handDrag, true);
    if (skillControler) skillControler->unPickColorBtn();
}

void TutorialPlay::dragTutorialEnd() {
    // Off for a moment only: ZoomTutorialStart, called below, turns it on again for the zoom
    // steps.
    if (camZoomAndDrag) camZoomAndDrag->setEnabled(false);
    // Twice the window's width lies well past its right edge, so the card slides out of sight.
    slideX(dragTutorial_txt, 2 * screenW());
    ZoomTutorialStart();
}

void TutorialPlay::ZoomTutorialStart() {
    // With the state no longer drag, the camera hold takes over from the next frame.
    tutorialState = Tutorial::zoomIn;
    show(handDrag, false);
    show(handZoomIn, true);
    if (camZoomAndDrag && !camZoomAndDrag->enabled()) camZoomAndDrag->setEnabled(true);
    slideIn(zoomTutorial_txt_ZoomIn, handZoomIn);
}

void TutorialPlay::zoomOutTutorial() {
    tutorialState = Tutorial::zoomOut;
    slideX(zoomTutorial_txt_ZoomIn, 2 * screenW());
    slideIn(zoomTutorial_txt_ZoomOut, handZoomOut);
    show(handZoomIn, false);
    show(handZoomOut, true);
}

void TutorialPlay::ZoomTutorialEnd() {
    if (dragTransparentBG_1) slideY(dragTransparentBG_1, 2 * dragTransparentBG_1->size().y + screenH());
    if (dragTransparentBG_2) slideY(dragTransparentBG_2, -2 * dragTransparentBG_2->size().y);
    slideX(zoomTutorial_txt_ZoomOut, 2 * screenW());
    show(handZoomOut, false);
    ColoringTutorialStart();
}

void TutorialPlay::ColoringTutorialStart() {
    show(ColoringTutorialBG, true);
    // The palette between the two dims (the phone design's 450 and 150 where the layout is not known);
    // while a cell is painted, everything under the board.
    const Frame f = frame();
    // The upper dim hangs from the canvas's top down to the palette. For a canvas of 2400 and a
    // palette from 150 to 450, the dims are 1950 and 150 high and the palette between them stays
    // bright.
    setHeight(coloringTransparentBG_1, canvasHeight() - f.paletteTop);
    setHeight(coloringTransparentBG_2, f.paletteBottom);
    setHeight(coloringTransparentBG_3, f.boardBottom);
    tutorialState = Tutorial::coloring1;
    isWaiting = true;
    show(handColoring, true);
    // Placed at once, as the hand has just appeared; later steps glide it from target to target.
    placeHand(handColoring, paletteButton(4));
    say(TutorialWords::kPickColour, paletteButton(4), handColoring);
}

void TutorialPlay::ColoringTutorialEnd() {
    UsingItemsTutorialStart();
    show(handColoring, false);
    show(ColoringTutorialBG, false);
}

void TutorialPlay::UsingItemsTutorialStart() {
    show(handUsingItems, true);
    tutorialState = Tutorial::usingItems1;
    show(UsingItemsTutorialBG, true);
    // The tools' row left clear (between the board and the palette in a phone's window).
    const Frame f = frame();
    // The same scheme as for the palette, with the gap now at the tools' row. The third panel
    // stays hidden until a booster is armed.
    setHeight(usingItemsBG1, canvasHeight() - f.toolsTop);
    setHeight(usingItemsBG2, f.toolsBottom);
    setHeight(usingItemsBG3, f.boardBottom);
    show(usingItemsBG1, true);
    show(usingItemsBG2, true);
    show(usingItemsBG3, false);
    placeHand(handUsingItems, bombBtn.get());
    say(TutorialWords::kBomb, bombBtn.get(), handUsingItems);
    isWaiting = true;
}

// Without a player the result is -1, which matches neither colour 5 nor colour 1.
int TutorialPlay::selectedColor() const {
    return player ? player->selectedColorID() : -1;
}

bool TutorialPlay::zoomInputOn() const {
    return camZoomAndDrag && camZoomAndDrag->enabled();
}

// A missing cell counts as not painted, so the step goes on waiting.
bool TutorialPlay::pointedCellPainted() const {
    const Pixel* cell = pixelColor5 ? pixelColor5->getComponent<Pixel>() : nullptr;
    return cell && cell->isColored();
}

// The index is the cell's place among the picture's children and must not be negative. A missing
// cell is logged and gives null, which moveHand and say accept.
engine::GameObject* TutorialPlay::pictureCell(int index) const {
    engine::Transform* root = picture ? picture->transform() : nullptr;
    if (!root || index >= root->childCount()) {
        engine::Log::error("TutorialPlay: the picture has no cell at child {}", index);
        return nullptr;
    }
    return root->getChild(index)->gameObject();
}

// Counts from 0 along the strip, so the order of its children must follow the colour numbers. Null
// on failure, as for a cell.
engine::GameObject* TutorialPlay::paletteButton(int index) const {
    engine::Transform* strip = ColorBoardMask ? ColorBoardMask->transform() : nullptr;
    if (!strip || index >= strip->childCount()) {
        engine::Log::error("TutorialPlay: the palette has no button at child {}", index);
        return nullptr;
    }
    return strip->getChild(index)->gameObject();
}

// The target must not be null. Widgets already stand in screen pixels; a cell of the picture is a
// world object and goes through the camera. Without a camera its own position is returned
// unchanged.
engine::Vector3 TutorialPlay::pointOf(const engine::GameObject* target) const {
    const engine::Vector3 p = target->transform()->position();
    if (dynamic_cast<const engine::RectTransform*>(target->transform()) || !cam) return p;
    const engine::Vector3 s = cam->worldToScreenPoint(p);
    return {s.x, s.y, 0};
}

void TutorialPlay::placeHand(const engine::Ref<engine::GameObject>& hand,
                             const engine::GameObject* target) const {
    if (hand && target) hand->transform()->setPosition(pointOf(target));
}

// The end point is worked out once, at the call, so the hand does not follow a target that moves
// on screen afterwards.
void TutorialPlay::moveHand(const engine::Ref<engine::GameObject>& hand,
                            const engine::GameObject* target) const {
    if (hand && target)
        engine::Tweens::move(hand->transform(), pointOf(target),
                             DisplaySettings::motionSeconds(kHandSeconds));
}

engine::Rect TutorialPlay::screenRectOf(const engine::GameObject& target) const {
    if (auto* widget = dynamic_cast<const engine::RectTransform*>(target.transform()))
        return widget->worldRect();
    const engine::Vector3 at = pointOf(&target);
    // A cell is taken as a square of 0.1 world units: at 400 pixels per unit, half is 20 and the
    // square 40 pixels wide. Without a camera it shrinks to a point.
    const float half = cam ? 0.05f * cam->pixelsPerUnitY() : 0;
    return {at.x - half, at.y - half, 2 * half, 2 * half};
}

engine::Vector2 TutorialPlay::cardPlace(const engine::RectTransform& card, const engine::GameObject* target,
                                        const engine::Ref<engine::GameObject>& hand) const {
    const engine::Rect size = card.worldRect();
    const engine::Rect window{0, 0, screenW(), screenH()};
    const engine::Rect view = cam ? cam->pixelRect() : window;
    std::vector<engine::Rect> avoid;
    // Without a target the aim is a point in the middle of the view, which favours neither edge;
    // the hand then decides.
    engine::Rect aim{view.center().x, view.center().y, 0, 0};
    if (target) avoid.push_back(aim = screenRectOf(*target));
    // The hand where it comes to rest: its glyph as drawn now, moved with it to its end.
    if (hand)
        if (engine::Transform* glyph = hand->transform()->find("skeleton/pose/glyph"))
            if (auto* art = dynamic_cast<engine::RectTransform*>(glyph)) {
                const engine::Vector3 from = hand->transform()->position();
                const engine::Vector3 to = target ? pointOf(target) : from;
                engine::Rect r = art->worldRect();
                // Shifts the glyph by the way the hand still has to go. With the hand at (100,
                // 200), its target at (400, 500) and the glyph at (120, 180), the rectangle to
                // avoid starts at (420, 480).
                avoid.push_back({r.x + to.x - from.x, r.y + to.y - from.y, r.width, r.height});
            }
    return TutorialCardPlace::centre({size.width, size.height}, view, window, aim, avoid);
}

void TutorialPlay::say(const char* words, const engine::GameObject* target,
                       const engine::Ref<engine::GameObject>& hand) {
    if (!stepCard || !stepText) return;
    DevicePrompt::bind(stepText.get(), words);  // the words for the device in use
    stepCard->gameObject()->setActive(true);
    // Asked after the words are set and the card is active, because the place depends on the
    // card's rectangle. Rounding then puts it on whole pixels.
    const engine::Vector2 at = cardPlace(*stepCard, target, hand);
    stepCard->setPosition({std::round(at.x), std::round(at.y), 0});
}

void TutorialPlay::slideIn(const engine::Ref<engine::GameObject>& card,
                           const engine::Ref<engine::GameObject>& hand) {
    auto* r = card ? dynamic_cast<engine::RectTransform*>(card->transform()) : nullptr;
    if (!r) return;
    const engine::Vector2 at = cardPlace(*r, nullptr, hand);
    // The height is set at once and x kept, so the card comes in along a straight level line.
    r->setPosition({r->position().x, std::round(at.y), 0});
    slideX(card, std::round(at.x));
}

void TutorialPlay::show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->setActive(shown);
}

void TutorialPlay::show(const engine::Ref<engine::RectTransform>& panel, bool shown) {
    if (panel) panel->gameObject()->setActive(shown);
}

void TutorialPlay::setHeight(const engine::Ref<engine::RectTransform>& panel, float height) {
    // The width is passed back unchanged.
    if (panel) panel->setSizeDelta({panel->sizeDelta().x, height});
}

void TutorialPlay::slideX(const engine::Ref<engine::GameObject>& go, float x) {
    if (go) engine::Tweens::moveX(go->transform(), x, DisplaySettings::motionSeconds(kSlideSeconds), true);
}

void TutorialPlay::slideY(const engine::Ref<engine::RectTransform>& panel, float y) {
    if (panel) engine::Tweens::moveY(panel.get(), y, DisplaySettings::motionSeconds(kSlideSeconds), true);
}

TutorialPlay::Frame TutorialPlay::frame() const {
    Frame f;  // the phone design's heights
    // Layout units per screen pixel: a canvas of 2400 in a window 1200 pixels high gives 2, so a
    // palette from 75 to 225 pixels becomes 150 to 450. At 0 the measurements below are skipped
    // and the design's heights stay.
    const float h = screenH(), units = h > 0 ? canvasHeight() / h : 0;
    auto* palette = ColorBoardMask && ColorBoardMask->transform()->parent()
                        ? dynamic_cast<engine::RectTransform*>(ColorBoardMask->transform()->parent())
                        : nullptr;
    if (palette && units > 0) {
        const engine::Rect r = palette->worldRect();  // screen pixels, from the bottom
        f.paletteTop = r.yMax() * units;
        f.paletteBottom = r.yMin() * units;
    }
    if (cam && units > 0) f.boardBottom = cam->pixelRect().yMin() * units;
    // Taken after the board and palette are known: without a bomb button, the tools' row is
    // everything between them.
    f.toolsTop = f.boardBottom;
    f.toolsBottom = f.paletteTop;
    auto* bomb = bombBtn ? dynamic_cast<engine::RectTransform*>(bombBtn->transform()) : nullptr;
    if (bomb && units > 0) {
        constexpr float kPad = 20;  // units of light round the buttons
        const engine::Rect r = bomb->worldRect();
        // The bomb button stands for the whole row. At 2 units per pixel, a button from 300 to 360
        // pixels leaves 580 to 740 clear.
        f.toolsTop = r.yMax() * units + kPad;
        f.toolsBottom = r.yMin() * units - kPad;
    }
    return f;
}

float TutorialPlay::canvasHeight() const {
    // The guide's canvas, in its layout units (the panels' heights are given in them).
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) return rt->size().y;
    // Without a canvas rectangle, the height follows from the window's shape: a window twice as
    // high as wide gives twice kReferenceWidth. A width of 0 gives 0, on which frame falls back to
    // the design's heights.
    const float w = screenW();
    return w > 0 ? screenH() / w * kReferenceWidth : 0;
}

}  // namespace hueworks
