/*
 * Builds the offer as a dimmed full-size layer with a card on it, registers it with the checker
 * and leaves it hidden. The checker shows it later through tutorialPopup; accepting calls back
 * into the checker, declining hides the layer.
 */
#include "menu/guide/TutorialOffer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/guide/TutorialChecker.h"
#include "menu/kit/MenuArt.h"
#include "menu/kit/ScreenKit.h"

namespace hueworks {

namespace {

using engine::RectTransform;
using namespace ScreenKit;

// An element of the card at height y from the card's centre.
RectTransform* at(engine::Component* c, float y) {
    // Sets x to 0 as well, so it suits elements centred on the card. Positive y is upwards.
    auto* r = static_cast<RectTransform*>(c->transform());
    r->setAnchoredPosition({0, y});
    return r;
}

}  // namespace

engine::GameObject* buildTutorialPopup(engine::Transform* popupCanvas, TutorialChecker* checker) {
    RectTransform* popup = fill("tutorialPopup", popupCanvas);
    ThemeColor::bind(popup->gameObject()->addComponent<engine::Image>(), UiRole::Dim);  // modal
    // Sized from the phone design: the card keeps its design size, centred, in every window.
    const float w = W();
    // Lengths are shares of the design width w. The card is 0.78 w high, so its content must stay
    // within 0.39 w above and below the centre.
    RectTransform* card =
        place("Card", popup, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -0.04f * w}, {0.84f * w, 0.78f * w});
    ScreenKit::card(card, UiRole::Surface, 0.06f * w);
    // Its centre lies on the card's top edge, so half the disc, 0.1 w, stands out above the card.
    RectTransform* badge = place("IconDisc", card, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0.2f * w, 0.2f * w});
    disc(badge, UiRole::AccentFill);
    icon("Icon", badge, 0xE40A, 0.14f * w, UiRole::OnAccent)->rectTransform()->stretchToParent();
    at(label("Title", card, {0.76f * w, 0.12f * w}, "Welcome!", font(0.075f * w), UiRole::Ink,
             engine::TextAnchor::MiddleCenter, true),
       0.22f * w);
    at(label("Message", card, {0.72f * w, 0.2f * w},
             "Colour your first picture with a short guide: pan, zoom, paint and use the boosters.",
             font(0.042f * w), UiRole::MutedInk),
       0.06f * w);
    engine::Ref<TutorialChecker> offer(checker);
    engine::Ref<engine::GameObject> self(popup->gameObject());
    at(pillButton("acceptBtn", card, {0.6f * w, 0.13f * w}, "Start the guide", UiRole::AccentFill,
                  UiRole::OnAccent,
                  [offer] {
                      // The offer is not hidden here; loadTutorial goes on to the loading screen.
                      if (offer) offer->loadTutorial();
                  }),
       -0.13f * w);
    engine::Button* decline = pillButton("declineBtn", card, {0.6f * w, 0.11f * w}, "No, thanks",
                                         UiRole::Quiet, UiRole::Ink, [self] {
                                             if (self) self->setActive(false);
                                         });
    // The button spans -0.335 w to -0.225 w: 0.03 w under the accept button and 0.055 w above the
    // card's bottom edge.
    at(decline, -0.28f * w);
    engine::FocusScope::add(popup->gameObject(), decline);  // Escape or B: no, thanks
    // Without this the checker has nothing to show and logs a warning instead.
    if (checker) checker->tutorialPopup = popup->gameObject();
    popup->gameObject()->setActive(false);
    return popup->gameObject();
}

}  // namespace hueworks
