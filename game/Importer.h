#pragma once
// Turns the current picture image into the playing field when the coloring scene starts: one cell
// object per image pixel under the grid root, 0.1 world units apart, and the palette of its colours.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "game/Theme.h"
#include "game/picture/PixelGrid.h"

namespace engine {
class Camera;
class GameObject;
class Text;
class Texture2D;
}  // namespace engine

namespace hueworks {

class ColorsBoard;
class Pixel;
class Player;

class Importer : public engine::Behaviour {
public:
    std::shared_ptr<engine::Texture2D> sourceTexture;
    engine::Ref<Player> player;
    engine::Ref<ColorsBoard> colorsBoard;
    std::string pixel = "Prefabs/Pixel";  // the cell template (a prefab name)
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> picture;  // the grid root
    // Shown, with the reason, when the picture cannot be played; the back button still leads home.
    engine::Ref<engine::Text> problemText;
    std::vector<engine::Color32> listColor;
    std::vector<engine::Ref<Pixel>> listPixel;
    std::vector<engine::Ref<Pixel>> listPixelWhite;
    int x = 0;
    int y = 0;
    int index = 0;

    static int roundColorDiv10(int color_number) { return PixelGrid::levelToChannel(color_number); }
    // Loads sourceTexture for the active scene; false (logged with the path, shown on problemText) when
    // missing, undecodable or larger than the game plays.
    bool loadSourceTexture();
    void getPixel();
    void addListPixel(engine::Color32 roundedColor, int i, int k);

    // The palette, counts and cell colours of the last import (empty until then).
    const PixelGrid& grid() const { return grid_; }
    bool imported() const { return grid_.cellCount() > 0; }
    // The picture file of the current picture in the coloring scene.
    static std::string currentPicturePath();

protected:
    void start() override;

private:
    void showProblem(const std::string& why);
    PixelGrid grid_;
    float numberLine_ = 0.6f;  // the cells' number size, as the display settings ask
    const BoardColours* colours_ = &Theme::day().board;  // the board's look while building
};

}  // namespace hueworks
