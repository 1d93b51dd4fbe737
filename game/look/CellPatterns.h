#pragma once
// The colour-blind help on the board: zoomed in (cells kFromPixels or more across on screen), each
// unpainted cell of the selected colour shows that colour's glyph in its top-left corner, the same
// glyph as its swatch. A frame costs the cells in view, not the board's.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/WorldComponent.h"
#include "engine/ui/Connections.h"
#include "game/storage/DisplaySettings.h"

namespace hueworks {

class BoardModel;

class CellPatterns : public engine::WorldComponent, public DisplaySettingsListener {
public:
    static constexpr float kFromPixels = 26;
    static constexpr float kGlyphShare = 0.3f;  // of a cell's width

    engine::Ref<BoardModel> board;

    // The board of a width × height picture, laid out as the importer lays it out.
    void setBoard(int width, int height);
    bool shown() const { return shown_; }
    // The cells a frame with this view marks (the tests' view of what is drawn).
    std::vector<int> markedCells(const engine::WorldView& view) const;

    bool drawBounds(engine::Rect& worldBounds) const override;
    void draw(engine::DrawList& out, const engine::WorldView& view) const override;
    void displaySettingsChanged(const DisplaySettings& settings) override {
        shown_ = settings.colorBlindHelp;
    }

protected:
    void awake() override;
    void onDestroy() override { listening_.clear(); }

private:
    engine::Rect boardInWorld() const;
    int width_ = 0, height_ = 0;
    bool shown_ = false;
    engine::Connections listening_;
};

}  // namespace hueworks
