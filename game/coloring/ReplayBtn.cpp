/*
 * Announces the Replayed choice to listeners first, then calls Replay when a player is set.
 */
#include "game/coloring/ReplayBtn.h"

#include "game/coloring/Player.h"
#include "game/play/PlayEvents.h"

namespace hueworks {

void ReplayBtn::OnBtnClick() {
    PlayEvents::get().endScreenChose.invoke(EndScreenChoice::Replayed);
    if (player) player->Replay();
}

}  // namespace hueworks
