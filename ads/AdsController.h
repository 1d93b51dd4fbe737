#pragma once
// The game's entry to advertising: each placement operation adds the game's own switch, the
// remote switches and a fixed parameter pair naming the kind of placement, then asks the facade.
#include <functional>
#include <string>

#include "ads/PlayedPicture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "sdk/GameLoggerLevelPlayState.h"
#include "sdk/ParamList.h"

namespace hueworks {

class AdsController : public engine::Behaviour {
public:
    static engine::Ref<AdsController> instance;

    bool isShowAds = true;
    engine::InterfaceRef<PlayedPicture> playedPicture;  // looked for while there is none
    float maxRangeClaimPercent = 100;

    void showAdsInterInGame(const std::string& posEvent);
    void showAdsInterInGameTouch(const std::string& posEvent);
    void showAdsGameEnd(const std::string& posEvent);
    void showAdsMyWork(const std::string& posEvent);
    void showAdsHome(const std::string& posEvent);
    void showBannerBottom();
    void showBannerTop();
    void hideBanner();
    void showReward(std::function<void(bool)> onReward, const std::string& placement,
                    const Tamber::ParamList& parameters = {});
    void showLogPlay(Tamber::GameLoggerLevelPlayState state, const Tamber::ParamList& keyValues = {});
    bool isInterTimeOKToShow();
    void setIsShowAds(bool isShow) { isShowAds = isShow; }

    // category + "_" + pictureName of the picture being played ("" without a game manager).
    std::string currentPictureId();

protected:
    void awake() override;
};

}  // namespace hueworks
