/*
 * Switches ads on before requesting the interstitial, and loads the menu whether or not an ads
 * controller exists.
 */
#include "game/BtnReturnToMenu.h"

#include "ads/AdsController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace hueworks {

void BtnReturnToMenu::OnBtnClick() {
    if (AdsController* ads = AdsController::instance.get()) {
        ads->isShowAds = true;
        ads->hideBanner();
        ads->showAdsGameEnd("BackBtn");
    }
    engine::Engine::current().scenes().loadScene("GameMenu");
}

}  // namespace hueworks
