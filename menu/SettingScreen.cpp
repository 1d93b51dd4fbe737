#include "menu/SettingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/io/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/MenuArt.h"
#include "menu/TitledScreen.h"

namespace hueworks {

void buildSettingScreen(engine::Transform* canvas) {
    const TitledScreenParts parts = TitledScreen::build(canvas, "Settings", "Music, sound, vibration and more");
    TitledScreen::emptyState(parts, 0xE8B8, "Music, sound and vibration switches appear here");
}

engine::GameObject* buildVersionPopup(engine::Transform* popupCanvas) {
    auto make = [](const char* name, engine::Transform* parent) {
        auto* go = engine::GameObject::createWith(std::make_unique<engine::RectTransform>(), name, parent);
        return static_cast<engine::RectTransform*>(go->transform());
    };
    const float w = static_cast<float>(engine::Screen::width());
    auto* veil = make("versionPopup", popupCanvas);
    veil->stretchToParent();
    veil->gameObject()->addComponent<engine::Image>()->setColor({0.1f, 0.08f, 0.14f, 0.55f});
    auto* window = make("Window", veil);
    const int ww = static_cast<int>(0.8f * w), wh = static_cast<int>(0.5f * w);
    window->setSizeDelta({static_cast<float>(ww), static_cast<float>(wh)});
    window->gameObject()->addComponent<engine::Image>()->setSprite(
        MenuArt::roundedRect(ww, wh, ww / 14, {255, 255, 255, 255}));
    auto* message = make("Message", window);
    message->setAnchors({0, 0.4f}, {1, 1});
    message->setSizeDelta({-0.1f * w, 0});
    auto* text = message->gameObject()->addComponent<engine::Text>();
    text->setText("A new version of Hueworks is available.");
    text->setFontSize(static_cast<int>(w) / 22);
    text->setColor(MenuArt::kInk);
    text->setAlignment(engine::TextAnchor::MiddleCenter);
    auto* close = make("closeBtn", window);
    close->setAnchors({0.5f, 0}, {0.5f, 0});
    close->setPivot({0.5f, 0});
    const int bw = static_cast<int>(0.4f * w), bh = static_cast<int>(0.1f * w);
    close->setSizeDelta({static_cast<float>(bw), static_cast<float>(bh)});
    close->setAnchoredPosition({0, 0.06f * w});
    close->gameObject()->addComponent<engine::Image>()->setSprite(
        MenuArt::roundedRect(bw, bh, bh / 2, {222, 133, 222, 255}));
    engine::Ref<engine::GameObject> popup(veil->gameObject());
    close->gameObject()->addComponent<engine::Button>()->onClick.addListener([popup] {
        if (popup) popup->setActive(false);
    });
    auto* caption = make("Label", close);
    caption->stretchToParent();
    auto* label = caption->gameObject()->addComponent<engine::Text>();
    label->setText("OK");
    label->setFontSize(static_cast<int>(w) / 22);
    label->setFontStyle(engine::FontStyle::Bold);
    label->setColor(engine::Color::white());
    label->setAlignment(engine::TextAnchor::MiddleCenter);
    label->setRaycastTarget(false);
    veil->gameObject()->setActive(false);
    return veil->gameObject();
}

}  // namespace hueworks
