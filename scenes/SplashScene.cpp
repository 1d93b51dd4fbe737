/*
 * Assembles the splash scene in code: first the ads start-up hook, then the visible canvas, then
 * one object for each service component, and last the component that knows which scene follows.
 * The canvas part depends on none of the services, so it can be built alone. Its helpers create
 * objects with a RectTransform and place them, and SplashPulse then animates the row of dots.
 */
#include "scenes/SplashScene.h"

#include "ads/AdsController.h"
#include "ads/TamberAdsSdk.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/theme/ThemeColor.h"
#include "menu/kit/MenuArt.h"
#include "scenes/SplashPulse.h"
#include "sdk/AnalyticsLogger.h"
#include "sdk/AttributionLogger.h"
#include "sdk/SceneManager.h"
#include "sdk/SplashScene.h"
#include "sdk/TamberLogger.h"
#include "sdk/TamberSdk.h"
#include "sdk/server/ServerLogger.h"

namespace hueworks {

namespace {

engine::GameObject* uiObject(const char* name, engine::Transform* parent) {
    return engine::GameObject::createWith(std::make_unique<engine::RectTransform>(), name, parent);
}

// The cast is unchecked: pass only objects whose transform is a RectTransform, as those from
// uiObject are.
engine::RectTransform* rect(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

// Anchors at the parent's opposite corners with zero offsets make the rectangle follow the
// parent's size, so the background has no size of its own to keep up to date.
void stretch(engine::GameObject* go) {
    rect(go)->setAnchors({0, 0}, {1, 1});
    rect(go)->setOffsetMin({0, 0});
    rect(go)->setOffsetMax({0, 0});
}

}  // namespace

void buildSplashCanvas() {
    // Design units: the title and dots keep their design size, centred, in any window.
    auto* canvasGo = engine::Ui::canvas("SplashCanvas")->gameObject();

    auto* background = uiObject("Background", canvasGo->transform());
    stretch(background);
    hueworks::ThemeColor::bind(background->addComponent<engine::Image>(), hueworks::UiRole::Background);

    auto* title = uiObject("Title", canvasGo->transform());
    rect(title)->setSizeDelta({900, 200});
    rect(title)->setAnchoredPosition({0, 120});
    auto* text = title->addComponent<engine::Text>();
    text->setText("Hueworks");
    text->setFontSize(120);
    text->setFontStyle(engine::FontStyle::Bold);
    text->setAlignment(engine::TextAnchor::MiddleCenter);
    hueworks::ThemeColor::bind(text, hueworks::UiRole::Ink);

    auto* dots = uiObject("LoadingDots", canvasGo->transform());
    rect(dots)->setSizeDelta({400, 60});
    rect(dots)->setAnchoredPosition({0, -120});
    const engine::Color hues[] = {{0.93f, 0.33f, 0.36f, 1},
                                  {0.98f, 0.66f, 0.23f, 1},
                                  {0.98f, 0.86f, 0.29f, 1},
                                  {0.35f, 0.75f, 0.45f, 1},
                                  {0.30f, 0.55f, 0.90f, 1}};
    for (int i = 0; i < 5; ++i) {
        auto* dot = uiObject("Dot", dots->transform());
        rect(dot)->setSizeDelta({48, 48});
        // Centres run from -160 to 160 in steps of 80, so the row is symmetric about its parent.
        // With 48-unit discs the gaps are 32 and the row spans 368 of the 400 units. Changing the
        // number of dots means changing the start offset, the loop bound and the hues together.
        rect(dot)->setAnchoredPosition({-160.0f + 80.0f * static_cast<float>(i), 0});
        auto* disc = dot->addComponent<engine::Image>();
        // The disc is plain white so that the image colour alone decides the hue.
        disc->setSprite(hueworks::MenuArt::disc(48, {255, 255, 255, 255}));
        disc->setColor(hues[i]);
    }
    // The pulse animates the direct children of its own object, so it sits on the row and not on
    // the canvas. It replaces only alpha, which leaves the hues set above intact.
    dots->addComponent<SplashPulse>();
}

void buildSplashScene(engine::Scene&) {
    // The splash starts the SDK's services; the ads come last among them.
    Tamber::TamberSdk::setAdsInit(&Tamber::TamberAdsSdk::InitAds);
    buildSplashCanvas();
    engine::GameObject::create("SceneManager")->addComponent<Tamber::SceneManager>();
    // The session server logger survives scene loads and joins the fan-out when it starts.
    engine::GameObject::create("ServerLogger")->addComponent<Tamber::ServerLogger>();
    // The fan-out survives scene loads; its sinks in this order: analytics, attribution.
    auto* logger = engine::GameObject::create("TamberLogger");
    logger->addComponent<Tamber::AnalyticsLogger>();
    logger->addComponent<Tamber::AttributionLogger>();
    logger->addComponent<Tamber::TamberLogger>();
    engine::GameObject::create("AdsController")->addComponent<AdsController>();  // survives scene loads
    auto* splash = engine::GameObject::create("SplashScene")->addComponent<Tamber::SplashScene>();
    // Assigned once the component exists, so code that runs inside addComponent does not see this
    // name yet.
    splash->nextScene = "GameMenu";
}

}  // namespace hueworks
