#pragma once
// The palette bar: one button per palette colour from index 1 (white has none), 150 pixels apart
// inside the bar "ColorsBoardMask"; colour 1 starts selected. Destroyed buttons keep their slots.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace hueworks {

class ColorBtn;
class Importer;
class Player;

class ColorsBoard : public engine::Behaviour {
public:
    static constexpr float kButtonSpacing = 150.f;

    std::vector<engine::Ref<ColorBtn>> listColorBtn;  // position k − 1 holds palette index k
    std::vector<engine::Color32> listColor;
    std::string colorBtn = "Prefabs/ColorBtn";  // the button template
    engine::Ref<Importer> importer;
    engine::Ref<Player> player;
    engine::Vector2 position;  // in the bar's own space (its pivot is the origin)
    engine::Ref<engine::RectTransform> colorsBoardMask;
    // 0: one sideways bar, buttons where they were created. n: a grid n buttons wide (a side column
    // in landscape), the buttons still there packed in palette order.
    int columns = 0;

    void getList();
    void createColorBtn(engine::Color32 color, int colorID);
    // Places the buttons still there for the current columns (the layout calls it on a change).
    void arrange();
    // Rows of the grid (1 as a bar).
    int rows() const;
    // The button of palette index k, or null once destroyed.
    ColorBtn* buttonOf(int colorID) const;

protected:
    void lateUpdate() override;

private:
    int liveCount() const;
    float startX_ = 0;
    int arrangedCount_ = -1;
};

}  // namespace hueworks
