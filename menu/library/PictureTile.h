#pragma once
// The picture tile template shared by the library pages, My Work and the next-picture suggestions.
// Children by position: 0 the picture image, 1 the state tag (label on its first child), 2 the
// options button, 3 the lock icon (4 to 7 round the card's corners), 8 the bar of a started picture's
// painted share (its fill on its first child). The main button calls OnBtnClick, the options button
// popup(), which showOptions makes room for.
#include <optional>

#include "game/theme/Theme.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hueworks {

class PictureTile {
public:
    // Shows the share painted (0 to 1) on the tile's bar, or hides the bar.
    static void showShare(engine::GameObject& tile, std::optional<float> share);

    // A fresh tile under parent, side pixels square (the library's cell size by default), its card's
    // corners rounded into `behind`, the colour the tile stands on (the home screens' background), by
    // day and by night.
    static engine::GameObject* build(engine::Transform* parent);
    static engine::GameObject* build(engine::Transform* parent, int side);
    static engine::GameObject* build(engine::Transform* parent, int side, UiRole behind);
    // Shows or hides the tile's options button in its bottom-right corner; while shown, the picture
    // stands above it, so the button covers none of it.
    static void showOptions(engine::GameObject& tile, bool shown);
};

}  // namespace hueworks
