// The placement each play event of the coloring game and the achievements asks for: the same
// operation, placement and parameters, in the order the events come.
#include "ads/AdsController.h"
#include "game/play/PlayEvents.h"

namespace hueworks {

namespace {

struct RewardPlacement {
    const char* placement;
    Tamber::ParamList parameters;
};

// The switch has no default, so a value outside the four cases falls out of it and gets an empty
// placement with no parameters.
RewardPlacement placementOf(PlayReward reward) {
    switch (reward) {
        case PlayReward::Bomb:
            return {"Game_GetBombSkill", {std::string("skill"), std::string("bomb")}};
        case PlayReward::Paint:
            return {"Game_GetPaintSkill", {std::string("skill"), std::string("paint")}};
        case PlayReward::DoubledAchievement:
            return {"RewardX2_Achievement", {}};
        case PlayReward::FreeTool:
            return {"FreeTool", {}};
    }
    return {"", {}};
}

}  // namespace

// Each handler captures `this`, so the connections made through play_ must not outlive the
// controller.
void AdsController::listenToPlay() {
    PlayEvents& events = PlayEvents::get();
    play_.connect(events.finishedPictureOpened, [this] { showBannerBottom(); });
    play_.connect(events.pictureFinishing, [this] { showAdsInterInGame("Victory"); });
    play_.connect(events.pictureSetUp, [this] {
        showAdsInterInGame("GameStart");
        showBannerBottom();
    });
    // `asked` is the sender's own variable, passed by reference. It turns true once the time check
    // lets the request through, whether or not an ad then appears; otherwise it keeps the value
    // the sender gave it.
    play_.connect(events.touchTimerFired, [this](bool& asked) {
        if (!isInterTimeOKToShow()) return;
        showAdsInterInGameTouch("TouchScreen");
        asked = true;
    });
    play_.connect(events.playRecorded, [this](const Tamber::ParamList& record) {
        showLogPlay(Tamber::GameLoggerLevelPlayState::WIN, record);
    });
    play_.connect(events.pictureLeft, [this] {
        hideBanner();
        showAdsInterInGame("BtnBack");
    });
    play_.connect(events.tutorialLeft, [this] { hideBanner(); });
    // Each choice asks for its own end-of-game placement. Only the return home also changes state,
    // and it does so first: the flag is on and the banner hidden by the time the "BackBtn" request
    // is made.
    play_.connect(events.endScreenChose, [this](EndScreenChoice choice) {
        switch (choice) {
            case EndScreenChoice::SavedToGallery:
                showAdsGameEnd("Down");
                break;
            case EndScreenChoice::Replayed:
                showAdsGameEnd("Replay");
                break;
            case EndScreenChoice::ShapeSaved:
                showAdsGameEnd("ChangeShape");
                break;
            case EndScreenChoice::ReturnedHome:
                // Leaving a finished picture turns the ads back on (the guide turned them off).
                isShowAds = true;
                hideBanner();
                showAdsGameEnd("BackBtn");
                break;
        }
    });
    // Passes the sender's callback on unchanged, so the answer goes straight back to whoever
    // wanted the reward. A Bomb, for example, asks for "Game_GetBombSkill" with "skill" and "bomb"
    // as parameters.
    play_.connect(events.rewardWanted, [this](PlayReward reward, const std::function<void(bool)>& onReward) {
        RewardPlacement p = placementOf(reward);
        showReward(onReward, p.placement, p.parameters);
    });
}

}  // namespace hueworks
