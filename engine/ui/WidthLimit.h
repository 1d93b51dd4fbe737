#pragma once
// Keeps a horizontally stretched rect (a popup, a card) no wider than a maximum: it spans its parent
// less the margins the builder gave, up to maxWidth, and stays centred on its anchors.
#include "engine/core/Component.h"
#include "engine/ui/RectListener.h"

namespace engine {

class WidthLimit : public Component, public RectListener {
public:
    // Takes the rect's current size delta as the margins (e.g. -80: 40 each side).
    void setMaxWidth(float maxWidth);
    float maxWidth() const { return maxWidth_; }

protected:
    void onRectChanged() override { refit(); }

private:
    void refit();
    float maxWidth_ = 0;
    float margins_ = 0;
    bool fitting_ = false;
};

}  // namespace engine
