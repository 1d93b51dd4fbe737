#pragma once
// The guide of the tutorial scene: a step machine that walks the player through panning, zooming in
// and out, picking and painting colours, and using the bomb and the paint bucket, each step pointed
// at by a hand and framed by dim panels. It switches itself off once the paint bucket has been used.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "menu/guide/Tutorial.h"

namespace engine {
class Camera;
class Component;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace hueworks {

class Player;
class SkillController;
class ZoomInZoomOut;

class TutorialPlay : public engine::Behaviour {
public:
    static constexpr float kPanToEnd = 1.5f;        // camera x distance from home that ends the pan step
    static constexpr float kZoomedInSize = 1.5f;    // orthographic size that ends the zoom-in step
    static constexpr float kZoomedOutSize = 3.5f;   // ... and the zoom-out step
    static constexpr int kPointedCell = 734;        // a colour-5 cell of the tutorial picture
    static constexpr int kBoosterCell = 434;        // where the boosters are shown in use
    static constexpr float kReferenceWidth = 1080;  // the guide canvas's layout width (panel heights)
    static constexpr float kPraiseSeconds = 5;      // the line of praise at the end stays this long

    engine::Ref<Player> player;
    engine::Ref<SkillController> skillControler;
    engine::Ref<ZoomInZoomOut> camZoomAndDrag;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> ZoomAndDragTutorialGO;
    engine::Ref<engine::GameObject> ColoringTutorialBG, UsingItemsTutorialBG;
    engine::Ref<engine::GameObject> dragTutorial_txt, zoomTutorial_txt_ZoomIn, zoomTutorial_txt_ZoomOut;
    engine::Ref<engine::GameObject> handDrag, handZoomIn, handZoomOut, handColoring, handUsingItems;
    engine::Ref<engine::Component> handColoringSkeleton;  // a platform::ISkeletonAnimation
    engine::Ref<engine::GameObject> ColorBoardMask;
    engine::Ref<engine::GameObject> picture;
    engine::Ref<engine::GameObject> bombBtn, paintBtn;
    engine::Ref<engine::RectTransform> dragTransparentBG_1, dragTransparentBG_2;
    engine::Ref<engine::RectTransform> coloringTransparentBG_1, coloringTransparentBG_2,
        coloringTransparentBG_3;
    engine::Ref<engine::RectTransform> usingItemsBG1, usingItemsBG2, usingItemsBG3;
    // Shown for kPraiseSeconds when the guide switches itself off (it lives outside the guide's object).
    engine::Ref<engine::GameObject> praise;
    // The colour and booster steps' card of words (TutorialWords), placed clear of the hand and of
    // what it points at.
    engine::Ref<engine::RectTransform> stepCard;
    engine::Ref<engine::Text> stepText;

    Tutorial tutorialState = Tutorial::none;
    bool isWaiting = false;
    int boomRemain = 0;
    int paintRemain = 0;
    engine::Ref<engine::GameObject> pixelColor5;

    void dragTutorialStart();
    void dragTutorialEnd();
    void ZoomTutorialStart();
    void zoomOutTutorial();
    void ZoomTutorialEnd();
    void ColoringTutorialStart();
    void ColoringTutorialEnd();
    void UsingItemsTutorialStart();

protected:
    void start() override;
    void update() override;
    void onDisable() override;

private:
    // Where the camera is held: the board's middle.
    engine::Vector3 cameraHome() const;
    void holdCamera();
    void checkPanAndZoom();
    void checkColoring();
    void pointAtBoosterCell();
    void checkBomb();
    void checkPaintBucket();
    void showPraise();
    // The step card says words about target, which the hand points at.
    void say(const char* words, const engine::GameObject* target,
             const engine::Ref<engine::GameObject>& hand);
    // Where a card of words goes (screen pixels) while hand points at target (none: the hand alone).
    engine::Vector2 cardPlace(const engine::RectTransform& card, const engine::GameObject* target,
                              const engine::Ref<engine::GameObject>& hand) const;
    // An instruction card slides in to its place clear of the hand.
    void slideIn(const engine::Ref<engine::GameObject>& card, const engine::Ref<engine::GameObject>& hand);
    // The screen rectangle of a target: a widget's, or a cell's around its centre.
    engine::Rect screenRectOf(const engine::GameObject& target) const;
    int selectedColor() const;
    bool zoomInputOn() const;
    // The pointed cell is painted.
    bool pointedCellPainted() const;
    engine::GameObject* pictureCell(int index) const;
    engine::GameObject* paletteButton(int index) const;
    // A target's position in the hands' (screen) space: UI objects as they are, world objects through the
    // camera.
    engine::Vector3 pointOf(const engine::GameObject* target) const;
    void placeHand(const engine::Ref<engine::GameObject>& hand, const engine::GameObject* target) const;
    void moveHand(const engine::Ref<engine::GameObject>& hand, const engine::GameObject* target) const;
    static void show(const engine::Ref<engine::GameObject>& go, bool shown);
    static void show(const engine::Ref<engine::RectTransform>& panel, bool shown);
    static void setHeight(const engine::Ref<engine::RectTransform>& panel, float height);
    static void slideX(const engine::Ref<engine::GameObject>& go, float x);
    static void slideY(const engine::Ref<engine::RectTransform>& panel, float y);
    float canvasHeight() const;
    // Where the palette, the board's bottom and the boosters are, in the guide canvas's units from its
    // bottom.
    struct Frame {
        float paletteTop = 450, paletteBottom = 150, boardBottom = 600;
        // The boosters' row, which the booster steps leave lit (between the board and the palette in
        // a phone's window, under the palette at the side in a wide one).
        float toolsTop = 600, toolsBottom = 450;
    };
    Frame frame() const;

    engine::Tween hold_;
};

}  // namespace hueworks
