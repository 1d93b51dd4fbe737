#pragma once
// Turns the picture image into the playing field when the coloring scene starts: one cell object per
// image pixel under the grid root, 0.1 world units apart, and the palette of its colours, handed to the
// board's model (which the controller and the palette hear). The picture is the board's (handed to the
// scene as it loads), or a built-in image resource (the guide's).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "game/picture/PixelGrid.h"

namespace engine {
class Camera;
class GameObject;
class Text;
class Texture2D;
}  // namespace engine

namespace hueworks {

class BoardModel;
class ColorsBoard;
struct BoardColours;
class Pixel;
class Player;

class Importer : public engine::Behaviour {
public:
    std::shared_ptr<engine::Texture2D> sourceTexture;
    // The controller and the palette hear the board; the importer only builds it.
    engine::Ref<Player> player;
    engine::Ref<ColorsBoard> colorsBoard;
    engine::Ref<BoardModel> board;  // on the grid root; taken from it when not handed over
    // A built-in image resource to play instead of the board's picture ("Tutorial/1_1" for the guide).
    std::string builtInPicture;
    std::string pixel = "Prefabs/Pixel";  // the cell template (a prefab name)
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> picture;  // the grid root
    // Shown, with the reason, when the picture cannot be played; the back button still leads home.
    engine::Ref<engine::Text> problemText;
    std::vector<engine::Color32> listColor;
    int x = 0;
    int y = 0;
    int index = 0;

    static int roundColorDiv10(int color_number) { return PixelGrid::levelToChannel(color_number); }
    // Loads sourceTexture; false (logged with the path, shown on problemText) when missing,
    // undecodable or larger than the game plays.
    bool loadSourceTexture();
    void getPixel();
    void addListPixel(engine::Color32 roundedColor, int i, int k);

    // Every cell, in cell index order, and the white ones (the board's, once built).
    const std::vector<engine::Ref<Pixel>>& listPixel() const;
    const std::vector<engine::Ref<Pixel>>& listPixelWhite() const;
    // The palette, counts and cell colours of the last import (empty until then).
    const PixelGrid& grid() const;
    bool imported() const { return grid().cellCount() > 0; }

protected:
    void start() override;

private:
    void showProblem(const std::string& why);
    BoardModel* model();
    PixelGrid grid_;  // while building, until the board takes it
    std::vector<engine::Ref<Pixel>> cells_, whiteCells_;
    float numberLine_ = 0.6f;                // the cells' number size, as the display settings ask
    const BoardColours* colours_ = nullptr;  // the board's look while building
};

}  // namespace hueworks
