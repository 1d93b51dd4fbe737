#pragma once
// One shape on the shape board: pressing it gives every coloured cell of the grid this button's sprite.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace hueworks {

class BoardModel;
class Player;

class ShapeBtn : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> picture;  // the grid root
    engine::Ref<Player> player;
    engine::Ref<BoardModel> board;  // the cells to reshape

    void OnBtnClick();

protected:
    void start() override;
};

}  // namespace hueworks
