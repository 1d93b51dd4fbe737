#pragma once
// On a root canvas: a builder's layout function, run once when added and again whenever the canvas's
// size in layout units changes (a resize, an orientation change), in the same frame, after the
// anchors have moved the children. It places what anchors alone cannot (portrait or landscape).
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectListener.h"

namespace engine {

class LayoutHook : public Component, public RectListener {
public:
    using Apply = std::function<void(Vector2 canvasSize)>;

    void setApply(Apply fn);
    // Runs the function against the current size (also done on every size change).
    void apply();

protected:
    void onRectChanged() override;

private:
    Apply apply_;
    Vector2 applied_{-1, -1};
    bool running_ = false;
};

}  // namespace engine
