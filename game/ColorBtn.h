#pragma once
// One palette button: its colour, number and gauge; pressing it selects the colour (number white and
// bold, that colour's unpainted cells grey). Destroyed when its colour is used up; the bar shrinks.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace hueworks {

class ColorBtnProgress;
class Player;

class ColorBtn : public engine::Behaviour {
public:
    static constexpr float kBarStep = 200.f;  // the bar's width per button

    engine::Ref<Player> player;
    int colorID = 0;
    engine::Ref<engine::Text> colorNumberTxt;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> barRect;
    engine::Ref<ColorBtnProgress> progress;

    void setColorBtn(engine::Color c, int i);
    void selectColorID();
    void setNumberStyle(bool selected);

    void describe(nlohmann::json& out) const override;

    // The button template: a 120×120 colour swatch with its gauge and number, clicked to select.
    static engine::GameObject* buildTemplate(engine::Transform* parent);

protected:
    void awake() override;
    // The controller, looked up by name once when no palette handed it over.
    Player* controller();
    void onDestroy() override;
};

}  // namespace hueworks
