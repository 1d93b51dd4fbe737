#pragma once
// A clickable control: onClick runs when a press is released over the button (and it is interactable).
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;

    void onPointerClick(PointerEventData& e) override;
    // Clicks from code, with the same checks as a player's click.
    void press();
    void describe(nlohmann::json& out) const override;
};

}  // namespace engine
