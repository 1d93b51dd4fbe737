/*
 * Builds the tutorial offer as a dimmed full-screen layer with a centred card, and returns it
 * hidden. The TutorialChecker passed in receives the popup object, and the accept button calls
 * back into that checker. The decline button only hides the popup, so the same object can be shown
 * again.
 */
#include "menu/TutorialOffer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/MenuArt.h"
#include "menu/ScreenKit.h"
#include "menu/TutorialChecker.h"

namespace hueworks {

namespace {

using engine::RectTransform;
using namespace ScreenKit;

// An element of the card at height y from the card's centre.
RectTransform* at(engine::Component* c, float y) {
    // The cast is unchecked: c must sit on an object whose transform is a RectTransform.
    auto* r = static_cast<RectTransform*>(c->transform());
    r->setAnchoredPosition({0, y});
    return r;
}

}  // namespace

engine::GameObject* buildTutorialPopup(engine::Transform* popupCanvas, TutorialChecker* checker) {
    RectTransform* popup = fill("tutorialPopup", popupCanvas);
    popup->gameObject()->addComponent<engine::Image>()->setColor({0.1f, 0.08f, 0.14f, 0.55f});  // modal
    // Sized from the phone design: the card keeps its design size, centred, in every window.
    const float w = W();
    RectTransform* card =
        place("Card", popup, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -0.04f * w}, {0.84f * w, 0.78f * w});
    // Qualified because the local variable card hides the function of the same name.
    ScreenKit::card(card, engine::Color::white(), 0.06f * w);
    // Centred on the card's top edge, so half of the disc, 0.1 w, stands above the card.
    RectTransform* badge = place("IconDisc", card, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0.2f * w, 0.2f * w});
    badge->gameObject()->addComponent<engine::Image>()->setSprite(
        MenuArt::disc(static_cast<int>(0.2f * w), {222, 133, 222, 255}));
    icon("Icon", badge, 0xE40A, 0.14f * w, engine::Color::white())->rectTransform()->stretchToParent();
    at(label("Title", card, {0.76f * w, 0.12f * w}, "Welcome!", font(0.075f * w), MenuArt::kInk,
             engine::TextAnchor::MiddleCenter, true),
       0.22f * w);
    at(label("Message", card, {0.72f * w, 0.2f * w},
             "Colour your first picture with a short guide: pan, zoom, paint and use the boosters.",
             font(0.042f * w), MenuArt::kMutedInk),
       0.06f * w);
    // The callbacks run after this function has returned, so they hold Refs and test them on each
    // tap; with a null checker, accepting does nothing.
    engine::Ref<TutorialChecker> offer(checker);
    engine::Ref<engine::GameObject> self(popup->gameObject());
    at(pillButton("acceptBtn", card, {0.6f * w, 0.13f * w}, "Start the guide", MenuArt::kSelected,
                  engine::Color::white(),
                  [offer] {
                      if (offer) offer->loadTutorial();
                  }),
       -0.13f * w);
    // Centred at -0.28 w and 0.11 w tall, it ends at -0.335 w, above the card's bottom edge at
    // -0.39 w.
    at(pillButton("declineBtn", card, {0.6f * w, 0.11f * w}, "No, thanks", {0.93f, 0.92f, 0.95f, 1},
                  MenuArt::kInk,
                  [self] {
                      if (self) self->setActive(false);
                  }),
       -0.28f * w);
    if (checker) checker->tutorialPopup = popup->gameObject();
    popup->gameObject()->setActive(false);
    return popup->gameObject();
}

}  // namespace hueworks
