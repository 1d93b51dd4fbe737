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
    engine::Vector2 position;
    engine::Ref<engine::RectTransform> colorsBoardMask;

    void getList();
    void createColorBtn(engine::Color32 color, int colorID);
    // The button of palette index k, or null once destroyed.
    ColorBtn* buttonOf(int colorID) const;
};

}  // namespace hueworks
