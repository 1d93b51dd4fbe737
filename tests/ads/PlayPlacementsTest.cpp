// The placement policy hears the coloring game's play events and asks the facade for each one's
// placements, with their parameters, in order; with its own switch off it asks for no interstitial or
// banner and grants rewards at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/play/PlayEvents.h"
#include "game/storage/GameManager.h"
#include "sdk/RemoteConfig.h"
#include "tests/ads/AdsTestSupport.h"

namespace {

using hueworks::EndScreenChoice;
using hueworks::PlayEvents;
using hueworks::PlayReward;

class PlayPlacementsTest : public ads_test::AdsTest {
protected:
    PlayPlacementsTest() {
        // An install 1000 s old is past the fresh-install waits, and the zero gap below lets
        // requests follow one another.
        state().timeInstall = nowMs / 1000 - 1000;
        Tamber::RemoteConfig rc;
        rc.timeBetweenShowInterstitial = 0;
        state().setRemote(rc);
        // No ad id is marked ready in the fake, so the tests judge what was asked for, read from
        // the log, and not what was shown.
        initAds();
        auto* gm = engine::GameObject::create("GameManager")->addComponent<hueworks::GameManager>();
        gm->category = "Animal";
        gm->pictureName = "1_1";
        controller = engine::GameObject::create("AdsController")->addComponent<hueworks::AdsController>();
        frames(1);
        engine::Log::setLevel(engine::LogLevel::Debug);
        // The lambda captures nothing, because the fixture reaches it through the self pointer
        // passed as the last argument.
        engine::Log::setSink(
            [](engine::LogLevel, std::string_view line, void* self) {
                const std::string_view prefix = "ads: ";
                // Keeps only the facade's lines and strips the prefix: "ads: banner '1' []" is
                // stored as "banner '1' []". substr clamps its length, so a line shorter than the
                // prefix simply fails to match.
                if (line.substr(0, prefix.size()) == prefix)
                    static_cast<PlayPlacementsTest*>(self)->asked.emplace_back(line.substr(prefix.size()));
            },
            this);
    }
    // The sink holds a pointer to this fixture, so it must be removed before the asked list is
    // destroyed; a line logged during the base class's teardown would otherwise be written into a
    // dead object.
    ~PlayPlacementsTest() override {
        engine::Log::setSink(nullptr, nullptr);
        engine::Log::setLevel(engine::LogLevel::Info);
    }
    hueworks::AdsController* controller = nullptr;
    std::vector<std::string> asked;  // the facade's requests, as it logs them
};

TEST_F(PlayPlacementsTest, EachPlayEventAsksForItsPlacementsWithTheirParameters) {
    PlayEvents& events = PlayEvents::get();
    // Reward events carry a callback. This one does nothing, as the table looks only at the
    // requests.
    const std::function<void(bool)> keep = [](bool) {};
    // Each row gives the complete list of requests in order, so an extra one fails as surely as a
    // missing one. The order matters on screen: leaving a picture hides the banner first and then
    // asks for the interstitial, while setting one up asks for the interstitial first.
    const struct {
        const char* event;
        std::function<void()> raise;
        std::vector<std::string> requests;
    } cases[] = {
        {"finished picture opened", [&] { events.finishedPictureOpened.invoke(); }, {"banner '1' []"}},
        {"finishing",
         [&] { events.pictureFinishing.invoke(); },
         {R"(interstitial 'Victory' ["Picture","Animal_1_1"])"}},
        {"set up",
         [&] { events.pictureSetUp.invoke(); },
         {R"(interstitial 'GameStart' ["Picture","Animal_1_1"])", "banner '1' []"}},
        {"left",
         [&] { events.pictureLeft.invoke(); },
         {"hide-banner '' []", R"(interstitial 'BtnBack' ["Picture","Animal_1_1"])"}},
        {"tutorial left", [&] { events.tutorialLeft.invoke(); }, {"hide-banner '' []"}},
        {"saved to gallery",
         [&] { events.endScreenChose.invoke(EndScreenChoice::SavedToGallery); },
         {R"(interstitial 'Down' ["GameEnd","Animal_1_1"])"}},
        {"replayed",
         [&] { events.endScreenChose.invoke(EndScreenChoice::Replayed); },
         {R"(interstitial 'Replay' ["GameEnd","Animal_1_1"])"}},
        {"shape saved",
         [&] { events.endScreenChose.invoke(EndScreenChoice::ShapeSaved); },
         {R"(interstitial 'ChangeShape' ["GameEnd","Animal_1_1"])"}},
        {"returned home",
         [&] { events.endScreenChose.invoke(EndScreenChoice::ReturnedHome); },
         {"hide-banner '' []", R"(interstitial 'BackBtn' ["GameEnd","Animal_1_1"])"}},
        {"bomb",
         [&] { events.rewardWanted.invoke(PlayReward::Bomb, keep); },
         {R"(rewarded 'Game_GetBombSkill' ["skill","bomb"])"}},
        {"paint",
         [&] { events.rewardWanted.invoke(PlayReward::Paint, keep); },
         {R"(rewarded 'Game_GetPaintSkill' ["skill","paint"])"}},
        {"doubled",
         [&] { events.rewardWanted.invoke(PlayReward::DoubledAchievement, keep); },
         {"rewarded 'RewardX2_Achievement' []"}},
        {"free tool",
         [&] { events.rewardWanted.invoke(PlayReward::FreeTool, keep); },
         {"rewarded 'FreeTool' []"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        // Drops what setup or the previous row logged, so the list holds this event's requests
        // alone.
        asked.clear();
        c.raise();
        EXPECT_EQ(asked, c.requests);
        advance(3.1);  // past the caps between shows
    }
}

// The touch timer's interstitial goes out only when the facade's caps allow one; the timer hears
// whether it was asked for. The game's own switch off (the guide's): no interstitial, no banner, and
// a reward granted without an advertisement. Leaving a finished picture switches it on again.
TEST_F(PlayPlacementsTest, TheTouchTimerAndTheGamesSwitch) {
    PlayEvents& events = PlayEvents::get();
    bool shown = false;
    // The argument is passed by reference and serves as the answer: the listener sets it to true
    // when an interstitial was asked for.
    events.touchTimerFired.invoke(shown);
    EXPECT_TRUE(shown);
    EXPECT_EQ(asked,
              (std::vector<std::string>{R"(interstitial 'TouchScreen' ["Picture_Touch","Animal_1_1"])"}));
    Tamber::RemoteConfig rc = Tamber::RemoteConfig::CONFIG();
    // A gap of a million seconds makes the facade's cap refuse the next request, whatever time the
    // test has taken so far.
    rc.timeBetweenShowInterstitial = 1e6f;
    state().setRemote(rc);
    // Reset by hand, because the true from the first call would otherwise still be there if the
    // listener leaves the flag alone on a refusal.
    shown = false;
    events.touchTimerFired.invoke(shown);
    EXPECT_FALSE(shown) << "too soon after the last one";

    // The remote settings stay as they are; only the controller's own switch changes. Setting up a
    // picture normally asks for an interstitial and a banner, and now it logs neither.
    controller->setIsShowAds(false);
    asked.clear();
    std::vector<bool> granted;
    events.pictureSetUp.invoke();
    // The grant arrives during invoke, so the local vector can be checked right after it.
    events.rewardWanted.invoke(PlayReward::Bomb, [&](bool earned) { granted.push_back(earned); });
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(granted, std::vector<bool>{true});
    // Returning home is the event that turns the switch back on, so a guide that turned it off
    // needs no step of its own for that.
    events.endScreenChose.invoke(EndScreenChoice::ReturnedHome);
    EXPECT_TRUE(controller->isShowAds);
}

}  // namespace
