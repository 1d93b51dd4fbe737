#pragma once
// The board's colours and number size for the current display settings, on the grid root: the cells
// read their fills from it (CellLook), and a change of the settings restyles the whole board at once
// (the cells' fills and numbers, the preview, the grid lines and the area around the board). It makes
// the veil's preview, the picture in greys, once the grid is built, and keeps the selected colour's
// cells clean in it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Connections.h"
#include "game/board/Pixel.h"
#include "game/storage/DisplaySettings.h"
#include "game/theme/Theme.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace hueworks {

class BoardGrid;
class BoardModel;

class BoardTheme : public engine::Component, public CellLook, public DisplaySettingsListener {
public:
    // The board and what is styled around it, as the scene wires them (each may be absent).
    engine::Ref<BoardModel> board;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::SpriteRenderer> panArea;
    engine::Ref<BoardGrid> gridLines;
    // The plain veil and the preview that stands in for it once the grid exists.
    engine::Ref<engine::SpriteRenderer> veil, preview;

    const BoardColours& colours() const { return *colours_; }
    NumberSize numberSize() const { return numberSize_; }
    const BoardColours& cellColours() const override { return *colours_; }
    float cellNumberLine() const override;

    // Takes the settings and restyles everything now.
    void apply(const DisplaySettings& settings);
    // The preview leaves the cells of this colour (the selected one, -1 for none) clean.
    void selectionChanged(int selectedColorID);
    void displaySettingsChanged(const DisplaySettings& settings) override { apply(settings); }
    void describe(nlohmann::json& out) const override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void makePreview();
    void restyleCells(bool resize);
    void restylePreview(int selectedColorID);
    void restyleSurroundings();

    const BoardColours* colours_ = &Theme::day().board;
    bool night_ = false;
    NumberSize numberSize_ = NumberSize::Normal;
    engine::Connections listening_;
};

}  // namespace hueworks
