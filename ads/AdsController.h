#pragma once
// The game's entry to advertising: each placement operation adds the game's own switch, the
// remote switches and a fixed parameter pair naming the kind of placement, then asks the facade. The
// coloring game and the achievements do not call it: it hears their play events and asks for the
// placement each one brings (PlayPlacements.cpp), at the moment it is raised.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Connections.h"
#include "sdk/GameLoggerLevelPlayState.h"
#include "sdk/ParamList.h"

namespace hueworks {

class GameManager;

class AdsController : public engine::Behaviour {
public:
    static engine::Ref<AdsController> instance;

    bool isShowAds = true;
    engine::Ref<GameManager> gm;  // taken at start, and again while there is none
    // The free booster offer's chance, which the coloring game keeps (FreeToolChance).
    float& maxRangeClaimPercent;

    AdsController();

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
    void start() override;
    void onDestroy() override;

private:
    void listenToPlay();
    engine::Connections play_;
};

}  // namespace hueworks
