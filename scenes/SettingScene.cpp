/*
 * Builds the settings screen on one canvas: a background, a title bar with a back button, the
 * setting panels below it and the version label. Sizes are taken from the screen when the scene is
 * built, and a layout callback then rearranges the panels to the canvas size.
 */
#include "scenes/SettingScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/storage/GameManager.h"
#include "game/theme/ThemeColor.h"
#include "menu/kit/MenuArt.h"
#include "menu/kit/SafeArea.h"
#include "menu/kit/ScreenKit.h"
#include "menu/settings/SettingPanelsLayout.h"
#include "menu/settings/SettingScreen.h"

namespace hueworks {

namespace {

using namespace ScreenKit;

void buildTitleBar(engine::Transform* root, float height) {
    auto* bar = place("TitleBar", root, {0.5f, 1}, {0.5f, 1}, {0, 0}, {W(), height});
    // Anchoring to both top corners with a width delta of 0 makes the bar as wide as its parent,
    // replacing the fixed W() it was placed with.
    bar->setAnchors({0, 1}, {1, 1});
    bar->setSizeDelta({0, height});
    ThemeColor::bind(bar->gameObject()->addComponent<engine::Image>(), UiRole::Surface);
    label("Title", bar, {0.6f * W(), height}, "Settings", font(W() / 18), UiRole::Ink,
          engine::TextAnchor::MiddleCenter, true);
    const float side = 0.7f * height;
    auto* back = place("backBtn", bar, {0, 0.5f}, {0, 0.5f}, {0.03f * W(), 0}, {side, side});
    // The disc is the button's press area, so it has to receive raycasts.
    disc(back, UiRole::SurfaceSoft)->setRaycastTarget(true);
    back->gameObject()->addComponent<engine::Button>()->onClick.addListener(
        [] { engine::Engine::current().scenes().loadScene("GameMenu"); });
    icon("Icon", back, 0xE5C4, 0.8f * side, UiRole::Accent)->rectTransform()->stretchToParent();
}

}  // namespace

void buildSettingScene(engine::Scene&) {
    // Opened on its own, the scene brings the manager whose settings it edits; a surviving one wins.
    engine::GameObject::create("GameManager")->addComponent<GameManager>();
    engine::Canvas* canvas = engine::Ui::canvas("SettingCanvas");
    canvas->gameObject()->addComponent<SafeArea>();
    engine::Transform* root = canvas->transform();
    ThemeColor::bind(fill("Background", root)->gameObject()->addComponent<engine::Image>(),
                     UiRole::Background);
    const float bar = 0.1f * H();
    buildTitleBar(root, bar);
    // The panels start below the bar: with H() at 1920 the bar is 192 high, and kTop is added to
    // that.
    SettingPanelsLayout* panels = buildSettingPanels(root, bar + SettingPanelsLayout::kTop);
    engine::Ref<SettingPanelsLayout> layout(panels);
    // The callback tests its reference first, so a layout pass after the panels are gone does
    // nothing. The second argument is true only when the canvas is wider than tall; a square one
    // counts as tall.
    engine::Ui::onLayout(canvas, [layout](engine::Vector2 size) {
        if (layout) layout->arrange(size.x, size.x > size.y);
    });
    buildAppVersionLabel(root);
}

}  // namespace hueworks
