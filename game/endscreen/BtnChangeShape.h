#pragma once
// The end screen's change-shape button: hides the other end-screen buttons and shows the shape board;
// closing the board brings them back. The board's save button requests an interstitial and closes it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace hueworks {

class BtnChangeShape : public engine::Behaviour {
public:
    engine::Ref<engine::Button> changeShapeBtn, downloadBtn, shareBtn, returnBtn, replayBtn;
    engine::Ref<engine::GameObject> ShapesBoard;

    void OnBtnClick();
    void OnSaveShape();
    void OnCloseBoard();

private:
    void showButtons(bool shown);
};

}  // namespace hueworks
