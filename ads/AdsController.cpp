/*
 * Passes ad requests on to TamberAdsSdk when isShowAds is on, with parameters naming the
 * placement. With the switch off, interstitial and banner calls do nothing, while a reward request
 * is answered with true at once. Play logging and the interstitial timing query ignore the switch.
 * The first object to awake becomes the instance and is the one that subscribes to the play
 * events.
 */
#include "ads/AdsController.h"

#include "ads/TamberAdsSdk.h"
#include "engine/core/GameObject.h"
#include "game/play/PlayEvents.h"
#include "game/storage/GameManager.h"
#include "sdk/RemoteConfig.h"
#include "sdk/TamberSdk.h"

namespace hueworks {

engine::Ref<AdsController> AdsController::instance;

// Binds the reference to the value FreeToolChance holds, so a write through this member changes
// the chance there.
AdsController::AdsController() : maxRangeClaimPercent(FreeToolChance::get().maxRangeClaimPercent) {}

void AdsController::awake() {
    if (!instance) {
        instance = this;
        listenToPlay();
    } else {
        engine::Object::destroy(gameObject());
    }
    engine::GameObject::dontDestroyOnLoad(gameObject());
}

void AdsController::start() {
    gm = GameManager::instance;
}

void AdsController::onDestroy() {
    play_.clear();
}

std::string AdsController::currentPictureId() {
    // Looks the manager up again because it may not have existed when start() ran. Category
    // "animals" with picture "cat" gives "animals_cat".
    if (!gm) gm = GameManager::instance;
    return gm ? gm->category + "_" + gm->pictureName : std::string();
}

void AdsController::showAdsInterInGame(const std::string& posEvent) {
    if (isShowAds)
        Tamber::TamberAdsSdk::ShowInterstitial(posEvent, {std::string("Picture"), currentPictureId()});
}

void AdsController::showAdsInterInGameTouch(const std::string& posEvent) {
    // Needs both switches on: the game's own and the remote one for interstitials during play.
    if (isShowAds && Tamber::RemoteConfig::CONFIG().enableShowInterInGame)
        Tamber::TamberAdsSdk::ShowInterstitial(posEvent, {std::string("Picture_Touch"), currentPictureId()});
}

void AdsController::showAdsGameEnd(const std::string& posEvent) {
    if (isShowAds)
        Tamber::TamberAdsSdk::ShowInterstitial(posEvent, {std::string("GameEnd"), currentPictureId()});
}

void AdsController::showAdsMyWork(const std::string& posEvent) {
    if (isShowAds)
        Tamber::TamberAdsSdk::ShowInterstitial(posEvent,
                                               {std::string("MyWork"), std::string("PopupProgress")});
}

void AdsController::showAdsHome(const std::string& posEvent) {
    if (isShowAds && Tamber::RemoteConfig::CONFIG().enableShowInterHome)
        Tamber::TamberAdsSdk::ShowInterstitial(posEvent, {std::string("Home")});
}

void AdsController::showBannerBottom() {
    if (isShowAds) Tamber::TamberAdsSdk::ShowBanner(Tamber::AdsBannerPosition::Bottom);
}

void AdsController::showBannerTop() {
    if (isShowAds) Tamber::TamberAdsSdk::ShowBanner(Tamber::AdsBannerPosition::Top);
}

void AdsController::hideBanner() {
    if (isShowAds) Tamber::TamberAdsSdk::HideBanner();
}

void AdsController::showReward(std::function<void(bool)> onReward, const std::string& placement,
                               const Tamber::ParamList& parameters) {
    // With ads off the player gets the reward without watching anything, so callers need no
    // separate path.
    if (isShowAds)
        Tamber::TamberAdsSdk::ShowRewarded(std::move(onReward), placement, parameters);
    else if (onReward)
        onReward(true);
}

void AdsController::showLogPlay(Tamber::GameLoggerLevelPlayState state, const Tamber::ParamList& keyValues) {
    Tamber::TamberSdk::LogPlay(state, keyValues);
}

bool AdsController::isInterTimeOKToShow() {
    return Tamber::TamberAdsSdk::IsInterstitialOKToShow();
}

}  // namespace hueworks
