/*
 * Builds the settings scene as one canvas: a background, a title bar with a back button, the
 * shared switch panel and the version label. The heights are fractions of the screen, and the
 * bar's height decides where the panel goes.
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
#include "menu/MenuArt.h"
#include "menu/SafeArea.h"
#include "menu/ScreenKit.h"
#include "menu/SettingScreen.h"

namespace hueworks {

namespace {

using namespace ScreenKit;

void buildTitleBar(engine::Transform* root, float height) {
    auto* bar = place("TitleBar", root, {0.5f, 1}, {0.5f, 1}, {0, 0}, {W(), height});
    bar->setAnchors({0, 1}, {1, 1});
    // Once the anchors span the parent, the size is added to the parent's width. The full width
    // given to place would double it, so it is reset to 0.
    bar->setSizeDelta({0, height});
    bar->gameObject()->addComponent<engine::Image>()->setColor(engine::Color::white());
    label("Title", bar, {0.6f * W(), height}, "Settings", font(W() / 18), MenuArt::kInk,
          engine::TextAnchor::MiddleCenter, true);
    const float side = 0.7f * height;
    auto* back = place("backBtn", bar, {0, 0.5f}, {0, 0.5f}, {0.03f * W(), 0}, {side, side});
    auto* disc = back->gameObject()->addComponent<engine::Image>();
    disc->setSprite(MenuArt::disc(static_cast<int>(side), {250, 235, 230, 255}));
    back->gameObject()->addComponent<engine::Button>()->onClick.addListener(
        [] { engine::Engine::current().scenes().loadScene("GameMenu"); });
    icon("Icon", back, 0xE5C4, 0.8f * side, MenuArt::kSelected)->rectTransform()->stretchToParent();
}

}  // namespace

void buildSettingScene(engine::Scene&) {
    // Opened on its own, the scene brings the manager whose settings it edits; a surviving one wins.
    engine::GameObject::create("GameManager")->addComponent<GameManager>();
    engine::Canvas* canvas = engine::Ui::canvas("SettingCanvas");
    canvas->gameObject()->addComponent<SafeArea>();
    engine::Transform* root = canvas->transform();
    // Created first so that the later siblings draw over it.
    fill("Background", root)->gameObject()->addComponent<engine::Image>()->setColor(MenuArt::kBackground);
    // On a screen 1920 high the bar takes 192, and the panel is given 192 + 76.8 = 268.8, which
    // leaves a gap of 4 percent below the bar.
    const float bar = 0.1f * H();
    buildTitleBar(root, bar);
    buildSettingPanel(root, bar + 0.04f * H());
    buildAppVersionLabel(root);
}

}  // namespace hueworks
