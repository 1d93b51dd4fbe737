#pragma once
// What a screen or popup tells keyboard and gamepad navigation: the widget that takes the focus first
// when it opens, the button that Escape or B presses (Close, No thanks, Back), and whether anything
// below it takes the focus at all (a board the game drives with its own cursor).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;
class GameObject;

class FocusScope : public Component {
public:
    Ref<GameObject> first;
    Ref<Button> cancel;
    bool focusable = true;

    // Puts one on `on`: Escape or B presses `cancel` while the focus is inside it.
    static FocusScope* add(GameObject* on, Button* cancel, GameObject* first = nullptr);
    // The scope at or above `object` (nearest first) that gives a first widget, a cancel button, or that
    // keeps the focus out; nullptr when none does.
    static FocusScope* withFirst(const GameObject* object);
    static FocusScope* withCancel(const GameObject* object);
    static bool keepsFocusOut(const GameObject* object);
    // The button Escape or B presses, when it can be pressed now.
    Button* cancelButton() const;
};

}  // namespace engine
