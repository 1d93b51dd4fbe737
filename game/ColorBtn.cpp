/*
 * Builds a palette button and handles its selection: a click moves the highlight from the
 * previously selected button to this one, records the colour on the player and has the player
 * recolour the cells. The buttons of a palette must share one parent and be named "ColorBtn_" plus
 * their colour number, since the previous button is found by that name among the siblings. A
 * destroyed button takes its share of the bar's width with it.
 */
#include "game/ColorBtn.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ColorBtnProgress.h"
#include "game/Player.h"

namespace hueworks {

// The palette hands each button its controller and bar (a scene search per button would walk every
// cell); a button made elsewhere looks them up by name when it first needs them.
void ColorBtn::awake() {
    // The listener keeps a checked reference instead of a bare pointer, so a click that arrives
    // after the button is gone does nothing.
    if (auto* button = getComponent<engine::Button>())
        button->onClick.addListener([self = engine::Ref<ColorBtn>(this)] {
            if (self) self->selectColorID();
        });
}

Player* ColorBtn::controller() {
    if (!player)
        if (auto* p = engine::GameObject::find("Player")) player = p->getComponent<Player>();
    return player.get();
}

void ColorBtn::onDestroy() {
    if (!barRect)
        if (auto* bar = engine::GameObject::findIn("ColorsBoardMask", false))
            barRect = dynamic_cast<engine::RectTransform*>(bar->transform());
    if (!barRect) return;
    const engine::Vector2 size = barRect->sizeDelta();
    // Mirrors the width the palette sets up: four buttons make the bar 800 wide, and losing one
    // leaves 600.
    barRect->setSizeDelta({size.x - kBarStep, size.y});
}

void ColorBtn::setColorBtn(engine::Color c, int i) {
    if (image) image->setColor(c);
    colorID = i;
    if (colorNumberTxt) colorNumberTxt->setText(std::to_string(i));
}

// The bold style is more than decoration: describe reads it back to report whether the button is
// selected.
void ColorBtn::setNumberStyle(bool selected) {
    if (!colorNumberTxt) return;
    colorNumberTxt->setColor(selected ? engine::Color::white() : engine::Color::black());
    colorNumberTxt->setFontStyle(selected ? engine::FontStyle::Bold : engine::FontStyle::Normal);
}

void ColorBtn::selectColorID() {
    engine::Transform* parent = transform()->parent();
    if (!parent || !controller()) return;
    // The name is built before selectedColorID is overwritten below. Clicking the button already
    // selected finds itself here, loses the style and gets it back at the end.
    const std::string previous = "ColorBtn_" + std::to_string(player->selectedColorID);
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* sibling = parent->getChild(i)->gameObject();
        if (sibling->name() != previous || sibling->destroyQueued()) continue;
        if (auto* other = sibling->getComponent<ColorBtn>()) other->setNumberStyle(false);
        break;
    }
    player->selectedColorID = colorID;
    setNumberStyle(true);
    // Comes after the new colour is stored, because the call passes no colour along.
    player->changeSelectedPixelColor();
}

void ColorBtn::describe(nlohmann::json& out) const {
    out["colorID"] = colorID;
    out["selected"] = colorNumberTxt && colorNumberTxt->bold();
}

engine::GameObject* ColorBtn::buildTemplate(engine::Transform* parent) {
    auto* go = engine::GameObject::createWith(std::make_unique<engine::RectTransform>(), "ColorBtn", parent);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->setSizeDelta({120, 120});
    auto* swatch = go->addComponent<engine::Image>();
    go->addComponent<engine::Button>();
    auto* gaugeObj =
        engine::GameObject::createWith(std::make_unique<engine::RectTransform>(), "Progress", rect);
    static_cast<engine::RectTransform*>(gaugeObj->transform())->setSizeDelta({120, 14});
    // With centred anchors and pivots the swatch ends 60 below its middle and the gauge covers 63
    // to 77, which leaves a gap of 3.
    static_cast<engine::RectTransform*>(gaugeObj->transform())->setAnchoredPosition({0, -70});
    auto* gauge = gaugeObj->addComponent<engine::Image>();
    gauge->setType(engine::ImageType::Filled);
    gauge->setFillMethod(engine::FillMethod::Horizontal);
    gauge->setFillAmount(0);
    gauge->setColor(engine::Color(0.2f, 0.7f, 0.3f, 1));
    // The gauge and the number do not take pointer hits, so a click on the number reaches the
    // button on the swatch.
    gauge->setRaycastTarget(false);
    auto* numberObj =
        engine::GameObject::createWith(std::make_unique<engine::RectTransform>(), "Number", rect);
    static_cast<engine::RectTransform*>(numberObj->transform())->setSizeDelta({120, 120});
    auto* number = numberObj->addComponent<engine::Text>();
    number->setFontSize(44);
    number->setAlignment(engine::TextAnchor::MiddleCenter);
    number->setRaycastTarget(false);
    auto* progress = go->addComponent<ColorBtnProgress>();
    progress->progressImage = gauge;
    auto* btn = go->addComponent<ColorBtn>();
    btn->image = swatch;
    btn->colorNumberTxt = number;
    btn->progress = progress;
    return go;
}

}  // namespace hueworks
