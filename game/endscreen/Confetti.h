#pragma once
// Confetti across the whole window when a picture is finished: paper pieces fall from above the top
// edge, swaying, turning and tumbling, for kSeconds. A full-window graphic that takes no presses,
// drawn from the time since it started (no per-frame work); its object shows only while it plays.
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace hueworks {

class Confetti : public engine::Graphic {
public:
    static constexpr int kPieces = 160;
    static constexpr float kSeconds = 3.5f;

    // Shows the object and starts a fall (again from the top when one is running).
    void play();
    bool playing() const;

    void populate(engine::DrawList& out, const std::optional<engine::Rect>& clip) const override;
    bool hitTest(engine::Vector2) const override { return false; }

private:
    struct Piece {
        float x, delay, fall;         // start across the width, wait, speed (window heights a second)
        float sway, swayRate, phase;  // side to side (window widths), radians a second
        float spin, tumble;           // turns and flips, radians a second
        float width, height;          // of the window's height
        engine::Color colour;
    };
    std::vector<Piece> pieces_;
    float start_ = -1;
    int plays_ = 0;
};

}  // namespace hueworks
