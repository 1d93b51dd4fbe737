#pragma once
// The palette bar: one button per palette colour from index 1 (white has none) inside the bar
// "ColorsBoardMask"; colour 1 starts selected. Destroyed buttons keep their slots in listColorBtn, and
// the buttons still there are packed in palette order, row after row, whenever one goes: no gap and
// none out of reach. The bar scrolls inside its area (the scene's "PaletteArea") by rows.
// Keys: 1 to 9 and 0 pick colours 1 to 10, Tab and Shift+Tab step through the colours left. The bar
// follows the board's model: its buttons are made when the grid is built, their gauges follow the
// painted cells, a used-up colour's button goes, and the buttons show the selection the board holds.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Connections.h"

namespace engine {
class RectTransform;
}

namespace hueworks {

class BoardModel;
class ColorBtn;
class Importer;
class Player;

class ColorsBoard : public engine::Behaviour {
public:
    static constexpr float kButtonSpacing = 150.f;
    // The selected colour's swatch shows the locator mark from this many cells left.
    static constexpr int kLocatorCells = 10;

    std::vector<engine::Ref<ColorBtn>> listColorBtn;  // position k − 1 holds palette index k
    std::vector<engine::Color32> listColor;
    std::string colorBtn = "Prefabs/ColorBtn";  // the button template
    engine::Ref<Importer> importer;
    engine::Ref<Player> player;
    engine::Ref<BoardModel> board;
    engine::Vector2 position;  // where a new button is created, in the bar's own space
    engine::Ref<engine::RectTransform> colorsBoardMask;
    // Buttons across a row: 0 as many as the area's width holds. The screen's layout sets it.
    int columns = 0;
    // Run when the bar's rows or columns change (a colour used up, the bar built): the screen's layout
    // sizes the palette's strip from them.
    std::function<void()> onShapeChanged;

    void getList();
    void createColorBtn(engine::Color32 color, int colorID);
    // Packs the buttons still there into rows inside the area, keeping the scroll where it can.
    void arrange();
    int liveCount() const;
    // Rows and columns of the packed buttons (at least 1 each).
    int rows() const;
    int columnsUsed() const;
    static int columnsFitting(float width);
    // Height of the rows beyond the area's (0 when every row shows).
    float overflow() const;
    // The button of palette index k, or null once destroyed.
    ColorBtn* buttonOf(int colorID) const;

    // Scrolls the rows so the button is wholly inside the area; true when it is (then or already).
    bool reveal(const ColorBtn& btn);
    // Wholly inside the area: a player sees it and a press at its centre reaches it.
    bool shown(const ColorBtn& btn) const;
    // Selects the button `step` places after the selected one, wrapping around (Tab, Shift+Tab).
    void selectNext(int step);
    // Selects colorID, or, once its button is gone, the neighbour the board's walk would pick.
    void selectNearest(int colorID);
    // The swatch of a colour draws the eye: a wrong tap on a cell of that colour calls it.
    void pulse(int colorIndex);

protected:
    void awake() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void showSelection(int selected, bool reveal);
    engine::RectTransform* area() const;
    int across() const;
    std::vector<ColorBtn*> liveButtons() const;
    void scrollTo(float y);
    void markLocator();
    int arrangedCount_ = -1;
    int arrangedRows_ = 0, arrangedColumns_ = 0;
    engine::Ref<ColorBtn> located_;
    engine::Connections listening_;
};

}  // namespace hueworks
