#pragma once
// On a card that a grid sizes: its body, built at the card's design size, scaled to fill the card
// whenever the card changes size, so a screen a little too narrow for two cards side by side shows
// them a little smaller instead of one in a narrow column.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectListener.h"

namespace engine {
class RectTransform;
}

namespace hueworks {

class CardScaler : public engine::Component, public engine::RectListener {
public:
    engine::Ref<engine::RectTransform> body;  // centred on the card, at `design` size
    engine::Vector2 design;

    void fit();

protected:
    void onRectChanged() override { fit(); }
};

}  // namespace hueworks
