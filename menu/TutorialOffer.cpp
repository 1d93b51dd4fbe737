/*
 * Assembles the offer as a dimmed full-size layer with a white card holding two texts and two
 * buttons, all sized as fractions of the popup's width. The small helpers above the builder stack
 * into each other: button() uses row() for its place and text() for its caption. The finished
 * popup is handed to the checker, which later shows it, and is also returned to the caller.
 */
#include "menu/TutorialOffer.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "menu/TutorialChecker.h"

namespace hueworks {

namespace {

using engine::RectTransform;

constexpr engine::Color kInk{0.22f, 0.2f, 0.28f, 1};
constexpr engine::Color kAccent{0.87058824f, 0.52156866f, 0.87058824f, 1};
constexpr engine::Color kQuiet{0.92f, 0.9f, 0.93f, 1};

engine::Text* text(RectTransform* r, const std::string& s, float size, engine::Color color, bool bold) {
    auto* t = r->gameObject()->addComponent<engine::Text>();
    t->setText(s);
    // The cast drops the fraction, and the lower bound of 1 keeps a tiny popup from asking for
    // font size 0.
    t->setFontSize(std::max(1, static_cast<int>(size)));
    t->setColor(color);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    t->setRaycastTarget(false);
    if (bold) t->setFontStyle(engine::FontStyle::Bold);
    return t;
}

RectTransform* row(const std::string& name, RectTransform* card, float y, float w, float h) {
    RectTransform* r = engine::Ui::rect(name, card, {w, h});
    r->setAnchoredPosition({0, y});
    return r;
}

// The caption is 0.4 of the button's height: at w = 540 the accept button is 70.2 high and its
// text 28. The label takes no raycasts, so a tap on the words is left to the button.
engine::Button* button(const std::string& name, RectTransform* card, float y, float w, float h,
                       const std::string& caption, engine::Color fill, engine::Color ink) {
    RectTransform* r = row(name, card, y, w, h);
    r->gameObject()->addComponent<engine::Image>()->setColor(fill);
    auto* b = r->gameObject()->addComponent<engine::Button>();
    RectTransform* label = engine::Ui::rect("Text", r);
    label->stretchToParent();
    text(label, caption, 0.4f * h, ink, true)->setWrap(false);
    return b;
}

}  // namespace

engine::GameObject* buildTutorialPopup(engine::Transform* popupCanvas, TutorialChecker* checker) {
    RectTransform* popup = engine::Ui::rect("tutorialPopup", popupCanvas);
    popup->stretchToParent();
    popup->gameObject()->addComponent<engine::Image>()->setColor({0, 0, 0, 0.55f});  // blocks the home screen
    // A popup whose size is still 0 would collapse the whole card, so 540 stands in; the card is
    // then 453.6 by 421.2.
    const float w = popup->size().x > 0 ? popup->size().x : 540;
    RectTransform* card = engine::Ui::rect("Card", popup, {0.84f * w, 0.78f * w});
    card->gameObject()->addComponent<engine::Image>()->setColor(engine::Color::white());
    text(row("Title", card, 0.27f * w, 0.76f * w, 0.12f * w), "Welcome!", 0.075f * w, kInk, true);
    text(row("Message", card, 0.1f * w, 0.72f * w, 0.2f * w),
         "Colour your first picture with a short guide: pan, zoom, paint and use the boosters.", 0.045f * w,
         kInk, false);
    engine::Button* accept = button("acceptBtn", card, -0.1f * w, 0.6f * w, 0.13f * w, "Start the guide",
                                    kAccent, engine::Color::white());
    engine::Button* decline =
        button("declineBtn", card, -0.27f * w, 0.6f * w, 0.11f * w, "No, thanks", kQuiet, kInk);
    // The reference is tested at click time, so with a null checker the accept button does
    // nothing.
    engine::Ref<TutorialChecker> offer(checker);
    accept->onClick.addListener([offer] {
        if (offer) offer->loadTutorial();
    });
    engine::Ref<engine::GameObject> self(popup->gameObject());
    decline->onClick.addListener([self] {
        if (self) self->setActive(false);
    });
    // ShowTutorialPopop() activates the popup through this field; without a checker the caller has
    // only the returned pointer.
    if (checker) checker->tutorialPopup = popup->gameObject();
    popup->gameObject()->setActive(false);
    return popup->gameObject();
}

}  // namespace hueworks
