#pragma once
// The board's colours and number size for the current display settings, on the grid root: the cells
// read their fills from it, and a change of the settings restyles the whole board at once (the cells'
// fills and numbers, the preview, the grid lines and the area around the board).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Theme.h"
#include "game/storage/DisplaySettings.h"

namespace hueworks {

class Pixel;
class Player;

class BoardTheme : public engine::Component, public DisplaySettingsListener {
public:
    engine::Ref<Player> player;

    const BoardColours& colours() const { return *colours_; }
    NumberSize numberSize() const { return numberSize_; }
    // The board a cell belongs to (on its parent), or null.
    static BoardTheme* of(const Pixel& cell);
    // A cell's colours: its board's, or the day look's when it has none.
    static const BoardColours& coloursOf(const Pixel& cell);

    // Takes the settings and restyles everything now.
    void apply(const DisplaySettings& settings);
    // The preview leaves the cells of this colour (the selected one, -1 for none) clean.
    void selectionChanged(int selectedColorID);
    void displaySettingsChanged(const DisplaySettings& settings) override { apply(settings); }
    void describe(nlohmann::json& out) const override;

protected:
    void awake() override;

private:
    void restyleCells(bool resize);
    void restylePreview(int selectedColorID);
    void restyleSurroundings();

    const BoardColours* colours_ = &Theme::day().board;
    bool night_ = false;
    NumberSize numberSize_ = NumberSize::Normal;
};

}  // namespace hueworks
