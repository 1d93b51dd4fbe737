#pragma once
// Clips everything under it to its rectangle, like a Mask, without needing a graphic of its own.
#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {
protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace engine
