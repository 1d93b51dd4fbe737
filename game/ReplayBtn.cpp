/*
 * Reports the replay choice to endScreenChose listeners first, then restarts through the player.
 */
#include "game/ReplayBtn.h"

#include "game/PlayEvents.h"
#include "game/Player.h"

namespace hueworks {

void ReplayBtn::OnBtnClick() {
    PlayEvents::get().endScreenChose.invoke(EndScreenChoice::Replayed);
    if (player) player->Replay();
}

}  // namespace hueworks
