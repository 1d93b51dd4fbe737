/*
 * Prepares the home scene for tests and reads back what it shows. Pictures, lock lists and the
 * category list are set up first; loadMenu then builds the scene from them, and the lookup helpers
 * go from the Library to a page, its tiles and a single tile. The lookups search the live scene on
 * each call, so after another loadMenu they answer for the new scene, while pointers kept from the
 * old one must not be used. Pictures written with shipPicture count only once useOwnAssets has
 * pointed the engine at that folder.
 */
#pragma once
// A home-scene test: a fresh data folder and engine, a screen size, the fake mediation SDK under the
// ads facade (interstitials ready, no time caps), "GameMenu" registered, and helpers that ship
// pictures into a temporary assets folder.
#include <filesystem>
#include <string>
#include <vector>

#include "ads/AdsState.h"
#include "ads/TamberAdsSdk.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Screen.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "menu/library/Library.h"
#include "menu/library/LibraryCategoriesControl.h"
#include "menu/library/PictureHolderBtn.h"
#include "platform/ads/FakeMediationSdk.h"
#include "scenes/GameMenuScene.h"
#include "sdk/AppUtils.h"
#include "sdk/SdkState.h"
#include "sdk/TamberConfig.h"
#include "tests/game/support/GameFixture.h"

namespace menu_test {

class MenuTest : public hueworks_test::GameTest {
protected:
    MenuTest() {
        engine::Screen::setSize(1080, 1920);
        Tamber::AppUtils::setClockForTests([] { return std::int64_t{1'700'000'000'000}; });
        auto& sdkState = engine.get<Tamber::SdkState>();
        // The clock above counts milliseconds and the install time seconds, so this puts the
        // install 1000 seconds before the frozen moment.
        sdkState.timeInstall = 1'700'000'000 - 1000;
        Tamber::RemoteConfig rc;
        rc.timeStartToShowInterstitial = 0;
        rc.timeBetweenShowInterstitial = 0;
        Tamber::RemoteConfig::setCONFIG(rc);
        // The fake goes in before InitAds and its initialized signal is raised after, so the
        // facade is set up by the time the signal comes.
        Tamber::AdsState::get().mediationSdk = sdk;
        Tamber::TamberAdsSdk::InitAds();
        sdk->sdkInitialized.raise();
        sdk->ready.insert(Tamber::TamberConfig::CONFIG().mediationInterstitial);
        engine.scenes().registerScene("GameMenu", hueworks::kGameMenuBuildIndex,
                                      hueworks::buildGameMenuScene);
        engine.scenes().registerScene("GameScene", 2, [](engine::Scene&) {});
    }
    // The clock is set through a static call and would otherwise stay frozen for later tests in
    // the same process.
    ~MenuTest() override { Tamber::AppUtils::setClockForTests(nullptr); }

    // Uses a temporary assets folder from now on (the shipped assets otherwise).
    void useOwnAssets() { engine::Resources::setRoot(assets.path()); }
    std::string shipped(const std::string& rel) const { return assets / ("pictures/" + rel); }
    void shipPicture(const std::string& category, const std::string& name, int width = 4, int height = 4,
                     engine::Color32 colour = {200, 40, 40, 255}) {
        hueworks_test::TempFolder::write(shipped(category + "/" + name + ".png"), png(width, height, colour));
    }
    void shipLocked(const std::string& category, const std::string& text) {
        hueworks_test::TempFolder::write(shipped(category + "/Locked"), text);
    }
    // Gives all pixels the same colour. The bytes are copied by range because a PNG contains zero
    // bytes, which would end a C string early.
    static std::string png(int width, int height, engine::Color32 colour) {
        std::vector<engine::Color32> pixels(static_cast<std::size_t>(width * height), colour);
        const auto bytes = engine::PngCodec::encode(width, height, pixels.data());
        return std::string(bytes.begin(), bytes.end());
    }
    void setCategories(const std::string& list) {
        // Starts from the current settings, as a fresh config would lose the zero interstitial
        // times set in the constructor.
        Tamber::RemoteConfig rc = Tamber::RemoteConfig::CONFIG();
        rc.libraryCategory = list;
        Tamber::RemoteConfig::setCONFIG(rc);
    }

    // Loads the home scene anew and lets every page load.
    void loadMenu() {
        engine.scenes().loadSceneNow("GameMenu");
        frames(2);
    }
    hueworks::Library* library() const { return engine::findObjectOfType<hueworks::Library>(); }
    hueworks::LibraryCategoriesControl* page(const std::string& category) const {
        for (auto& p : library()->libraryContentList)
            if (p && p->pathCategory == category) return p.get();
        return nullptr;
    }
    // The page's tiles in order.
    std::vector<hueworks::PictureHolderBtn*> tiles(const std::string& category) const {
        std::vector<hueworks::PictureHolderBtn*> out;
        // The category must have a page, because the result of page() is used directly.
        auto* content = page(category)->scrollContent.get();
        for (int i = 0; i < content->childCount(); ++i)
            out.push_back(content->getChild(i)->gameObject()->getComponent<hueworks::PictureHolderBtn>());
        return out;
    }
    std::vector<std::string> tileNames(const std::string& category) const {
        std::vector<std::string> out;
        for (auto* t : tiles(category)) out.push_back(t->buttonName);
        return out;
    }
    hueworks::PictureHolderBtn* tile(const std::string& category, const std::string& name) const {
        for (auto* t : tiles(category))
            if (t->buttonName == name) return t;
        return nullptr;
    }
    std::size_t interstitialsShown() const { return sdk->callsStartingWith("showInterstitial").size(); }

    hueworks_test::TempFolder assets;
    // Initialised before the constructor body runs, which hands this same object to the ads state,
    // so a test can read the calls it received.
    std::shared_ptr<platform::FakeMediationSdk> sdk = std::make_shared<platform::FakeMediationSdk>();
};

}  // namespace menu_test
