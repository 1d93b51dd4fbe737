/*
 * Swaps the end screen between its row of buttons and the shape board. Saving goes through
 * OnCloseBoard as well, so both ways out restore the same four buttons.
 */
#include "game/endscreen/BtnChangeShape.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/play/PlayEvents.h"

namespace hueworks {

void BtnChangeShape::showButtons(bool shown) {
    // The share button is left as it is.
    for (const auto* button : {&downloadBtn, &returnBtn, &replayBtn, &changeShapeBtn})
        if (*button) (*button)->gameObject()->setActive(shown);
}

void BtnChangeShape::OnBtnClick() {
    showButtons(false);
    if (ShapesBoard) ShapesBoard->setActive(true);
}

void BtnChangeShape::OnSaveShape() {
    // Listeners hear of the choice while the board is still open.
    PlayEvents::get().endScreenChose.invoke(EndScreenChoice::ShapeSaved);
    OnCloseBoard();
}

void BtnChangeShape::OnCloseBoard() {
    if (ShapesBoard) ShapesBoard->setActive(false);
    showButtons(true);
}

}  // namespace hueworks
