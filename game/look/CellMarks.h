#pragma once
// Marks over single cells, drawn above every cell: the ring on the cell under the mouse, the hint's
// pulse on the cell it found, and the red shake of a tap on a cell of another colour. Each is sized to
// the cell on screen; timed marks end by themselves. With reduced motion the flash stays in place and
// the pulse's ring does not grow.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/WorldComponent.h"
#include "engine/ui/Connections.h"
#include "game/storage/DisplaySettings.h"

namespace hueworks {

class BoardModel;

class CellMarks : public engine::WorldComponent, public DisplaySettingsListener {
public:
    engine::Ref<BoardModel> board;  // the marks follow its grid
    static constexpr float kFlashSeconds = 0.45f;
    static constexpr float kPulsePeriod = 0.7f;  // one ring growing out of the cell
    engine::Color hoverColor{0.16f, 0.47f, 0.98f, 1};
    engine::Color pulseColor{1, 0.52f, 0.1f, 1};
    engine::Color flashColor{0.93f, 0.2f, 0.2f, 1};
    engine::Color cursorColor{0.56f, 0.27f, 0.86f, 1};

    // The board of a width × height picture, laid out as the importer lays it out.
    void setBoard(int width, int height);
    // The cell the ring is on (-1: none).
    void setHover(int cell);
    int hover() const { return hover_; }
    // The gamepad and keyboard cursor's cell (-1: none): a bold ring with a light edge.
    void setCursor(int cell);
    int cursor() const { return cursor_; }
    // A tap that painted nothing: the cell flashes red and shakes for kFlashSeconds.
    void flash(int cell);
    // The cell pulses for this long (the hint).
    void pulse(int cell, float seconds);
    // Marks still running now.
    bool flashing(int cell) const;
    bool pulsing(int cell) const;

    void displaySettingsChanged(const DisplaySettings& settings) override { still_ = settings.reducedMotion; }
    bool drawBounds(engine::Rect& worldBounds) const override;
    void draw(engine::DrawList& out, const engine::WorldView& view) const override;

protected:
    void awake() override;
    void onDestroy() override { listening_.clear(); }

private:
    struct Timed {
        int cell;
        float start, seconds;
        bool flash;
    };
    engine::Rect cellRect(int cell) const;  // world units
    bool running(const Timed& m, float now) const { return now - m.start < m.seconds; }
    void ring(engine::DrawList& out, const engine::Rect& screen, float thickness, engine::Color colour) const;

    int width_ = 0, height_ = 0;
    int hover_ = -1;
    int cursor_ = -1;
    bool still_ = false;  // reduced motion
    std::vector<Timed> timed_;
    engine::Connections listening_;
};

}  // namespace hueworks
