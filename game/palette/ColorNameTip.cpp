/*
 * Names the palette colour under the pointer while colour-blind help is on. Each frame update goes
 * through what lies under the pointer, and the first live palette button found is passed to show,
 * which writes the name and places the card; anything else leads to hide. shownColor_ links the
 * two: it saves working the name out again while the pointer stays on one swatch, and hide resets
 * it.
 */
#include "game/palette/ColorNameTip.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/io/Screen.h"
#include "engine/render/ShapeSprites.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/palette/ColorBtn.h"
#include "game/palette/ColorsBoard.h"
#include "game/theme/ColorNames.h"
#include "game/theme/ThemeColor.h"

namespace hueworks {

namespace {
constexpr float kWidth = 300, kHeight = 64, kGap = 6;  // design units, pixels for the gap
}

ColorNameTip* ColorNameTip::build(engine::Transform* parent, ColorsBoard* board) {
    engine::RectTransform* card = engine::Ui::rect("colorNameTip", parent, {kWidth, kHeight});
    auto* image = card->gameObject()->addComponent<engine::Image>();
    image->setSprite(engine::ShapeSprites::roundedRect(static_cast<int>(kWidth), static_cast<int>(kHeight),
                                                       static_cast<int>(kHeight / 2), {255, 255, 255, 255}));
    image->setRaycastTarget(false);
    ThemeColor::bind(image, {UiRole::Ink, 0.92f});  // a dark tip by day, a light one by night
    engine::RectTransform* label = engine::Ui::rect("text", card);
    label->stretchToParent();
    auto* text = label->gameObject()->addComponent<engine::Text>();
    text->setFontSize(32);
    text->setAlignment(engine::TextAnchor::MiddleCenter);
    text->setWrap(false);
    text->setShrinkToFit(true);
    text->setRaycastTarget(false);
    ThemeColor::bind(text, UiRole::Surface);
    // The behaviour sits on the parent, which stays active while the card hides.
    auto* tip = parent->gameObject()->addComponent<ColorNameTip>();
    tip->board = board;
    tip->tip = card;
    tip->text = text;
    card->gameObject()->setActive(false);
    return tip;
}

void ColorNameTip::displaySettingsChanged(const DisplaySettings& settings) {
    enabled_ = settings.colorBlindHelp;
    if (!enabled_) hide();
}

void ColorNameTip::update() {
    if (!enabled_ || !board) return hide();
    auto& events = engine::EventSystem::current();
    for (const engine::RaycastResult& hit : events.raycastAll(events.pointerPosition())) {
        ColorBtn* btn = hit.gameObject->getComponentInParent<ColorBtn>();
        // Hits that belong to no button are passed over rather than ending the search, so a swatch
        // is found under other graphics too. A button waiting to be destroyed no longer counts.
        if (!btn || btn->gameObject()->destroyQueued()) continue;
        if (auto* swatch = dynamic_cast<const engine::RectTransform*>(btn->transform()))
            return show(btn->colorID, *swatch);
    }
    hide();
}

void ColorNameTip::show(int colorID, const engine::RectTransform& swatch) {
    const auto& colours = board->listColor;
    // Colour ids start at 1, so a list of 5 entries allows 1 to 4.
    if (!tip || !text || colorID < 1 || colorID >= static_cast<int>(colours.size())) return hide();
    if (colorID != shownColor_) text->setText(ColorNames::nameOf(colours[colorID]));
    shownColor_ = colorID;
    tip->gameObject()->setActive(true);
    // Centred on the swatch, just above it, or just below when above is not free.
    const engine::Rect at = swatch.worldRect(), size = tip->worldRect();
    // These are centres for the card: for a button from y 100 to 240 and a card 64 high, above is
    // 240 + 6 + 32 = 278 and below is 100 - 6 - 32 = 62.
    const float above = at.yMax() + kGap + size.height / 2, below = at.yMin() - kGap - size.height / 2;
    tip->setPosition({at.center().x, free(at.center().x, above) ? above : below, 0});
}

bool ColorNameTip::free(float x, float y) const {
    const engine::Rect size = tip->worldRect();
    // Tries the card's present size at the proposed centre without moving it.
    const engine::Rect card{x - size.width / 2, y - size.height / 2, size.width, size.height};
    if (card.yMax() > static_cast<float>(engine::Screen::height())) return false;
    // Something hidden leaves its place free for the tip.
    for (const auto& clear : keepClear)
        if (clear && clear->gameObject()->activeInHierarchy() && card.overlaps(clear->worldRect()))
            return false;
    return true;
}

void ColorNameTip::hide() {
    shownColor_ = -1;
    if (tip && tip->gameObject()->activeSelf()) tip->gameObject()->setActive(false);
}

void ColorNameTip::describe(nlohmann::json& out) const {
    out["shownColor"] = shownColor_;
    // The label keeps its last text while hidden, so shownColor_ decides whether there is a name
    // to report.
    out["name"] = shownColor_ >= 0 && text ? text->text() : "";
}

}  // namespace hueworks
