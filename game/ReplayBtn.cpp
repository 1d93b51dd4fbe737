/*
 * Passes a click to the ads controller, then to Player; either may be absent.
 */
#include "game/ReplayBtn.h"

#include "ads/AdsController.h"
#include "game/Player.h"

namespace hueworks {

void ReplayBtn::OnBtnClick() {
    if (AdsController::instance) AdsController::instance->showAdsGameEnd("Replay");
    if (player) player->Replay();
}

}  // namespace hueworks
