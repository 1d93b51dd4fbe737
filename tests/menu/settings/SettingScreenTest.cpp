// The settings panel, its animated switches, the announcement panel, the update popup and the
// separate settings scene.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/io/Application.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/storage/DisplaySettings.h"
#include "game/theme/Theme.h"
#include "menu/kit/MenuArt.h"
#include "menu/settings/AnnouncementUpdateController.h"
#include "menu/settings/SettingController.h"
#include "menu/settings/SettingScreen.h"
#include "menu/settings/ToggleController.h"
#include "scenes/SettingScene.h"
#include "sdk/TamberConfig.h"
#include "tests/menu/MenuTestSupport.h"

using hueworks::GameManager;
using hueworks::ToggleController;
using hueworks_test::TempFolder;

namespace {

// Stored values have to be on disk before buildPanel runs: the tests that need them write the
// "Settings" file first, and the switches then start from it. Without that call a test runs on the
// default values.
class SettingScreenTest : public menu_test::MenuScreenTest {
protected:
    void buildPanel() {
        makeManager(false);
        engine.beginDeferAwake();
        // The panel is put together between beginDeferAwake and endDeferAwake, with the manager
        // already made, so that its objects are complete and linked before any of them wakes.
        hueworks::buildSettingPanel(makeCanvas()->transform(), 0);
        engine.endDeferAwake();
        frames(60);  // start, and every switch animation done
    }
    std::string settingsFile() { return TempFolder::read(user("Settings")); }
};

TEST_F(SettingScreenTest, MusicOffRewritesOnlyTheSecondLine) {
    TempFolder::write(user("Settings"), "True\nTrue\nTrue\nTrue\n");
    buildPanel();
    EXPECT_EQ(settingsFile(), "True\nTrue\nTrue\nTrue\n") << "switches that start on save the same content";
    click("MusicToggle");
    EXPECT_FALSE(component<engine::Toggle>("MusicToggle")->isOn());
    // A line's place is its switch's place in listToggleName: HideFinished, Music, Sound,
    // Vibration. Music has index 1, so the second line and listSetting[1] change together.
    EXPECT_EQ(settingsFile(), "True\nFalse\nTrue\nTrue\n");
    EXPECT_EQ(GameManager::instance->listSetting, (std::vector<bool>{true, false, true, true}));
    // The second click starts from the file the first one left, True False True True. The result
    // False False True True shows that a save keeps the earlier change.
    click("HideFinishedToggle");
    EXPECT_EQ(settingsFile(), "False\nFalse\nTrue\nTrue\n");
}

TEST_F(SettingScreenTest, SwitchesShowTheirStateAfterStart) {
    // Two values of each kind, so both sides of the on/off choices in the loop below are checked.
    TempFolder::write(user("Settings"), "False\nTrue\nFalse\nTrue\n");
    buildPanel();
    const auto panel = component<hueworks::SettingController>("SettingPanel");
    EXPECT_EQ(panel->listToggleName, (std::vector<std::string>{"HideFinishedToggle", "MusicToggle",
                                                               "SoundToggle", "VibrationToggle"}));
    for (const char* name : {"HideFinishedToggle", "MusicToggle", "SoundToggle", "VibrationToggle"}) {
        auto* c = component<ToggleController>(name);
        const bool on = c->toggle->isOn();
        // handlePosition holds the off position, and the on position is its mirror image through
        // the origin. A rest of (-20, 0), for instance, puts the handle of a switch that is on at
        // (20, 0).
        const engine::Vector2 rest = c->handlePosition;
        EXPECT_LT(rest.x, 0) << name << ": the off position is on the left";
        const engine::Vector2 mirrored{-rest.x, -rest.y};
        EXPECT_EQ(c->handle->anchoredPosition(), on ? mirrored : rest) << name;
        // The colours can be compared exactly because buildPanel has already run the start
        // animations to their end; in the middle of a fade neither colour would match.
        EXPECT_EQ(c->backgroundImage->color(), on ? c->backgroundActiveColor : c->backgroundDefaultColor)
            << name;
        EXPECT_EQ(c->handleImage->color(), on ? c->handleActiveColor : c->handleDefaultColor) << name;
        // W / 1080 x 50 of the design: 25 pixels in the default window.
        EXPECT_FLOAT_EQ(
            c->transform()->getChild(1)->gameObject()->getComponent<engine::Text>()->shownPixelSize(), 25)
            << name;
    }
    // Ties the loop to the file: the third line was False, so it is the sound switch that has to
    // be off.
    EXPECT_FALSE(component<engine::Toggle>("SoundToggle")->isOn());
}

TEST_F(SettingScreenTest, SwitchAnimatesWithInOutBack) {
    buildPanel();
    auto* c = component<ToggleController>("MusicToggle");
    // No "Settings" file was written, so the music switch starts on with its handle at -rest, and
    // the click sends it from there to rest.
    const engine::Vector2 rest = c->handlePosition;
    click("MusicToggle");  // off: back to the resting position over 0.4 s
    // In-out back undershoots first: the handle moves past its start before it travels.
    frames(2);
    // rest.x is negative, so -rest.x is the start on the right. A larger x means the handle first
    // moved further right, away from its target.
    EXPECT_GT(c->handle->anchoredPosition().x, -rest.x);
    // The frame counts depend on the frame length: 26 frames after the click have to cover the 0.4
    // s move but not the 0.6 s fade, and 38 have to cover both. At 1/60 s a frame that is about
    // 0.43 s and 0.63 s.
    frames(24);
    EXPECT_NEAR(c->handle->anchoredPosition().x, rest.x, 0.01f);
    EXPECT_NE(c->backgroundImage->color(), c->backgroundDefaultColor) << "the colour fade takes 0.6 s";
    frames(12);
    EXPECT_EQ(c->backgroundImage->color(), c->backgroundDefaultColor);
}

class AnnouncementTest : public menu_test::MenuScreenTest {
protected:
    // A run after an update: the stored version differs from the running one.
    hueworks::AnnouncementUpdateController* startAfterUpdate(const std::string& announcement) {
        // The running version is 1.25, as the cases of the version popup show. The file has to be
        // there before the manager wakes, because the manager compares the two versions then.
        TempFolder::write(data / "Version", "1.24\n");
        Tamber::RemoteConfig config;
        config.announcementContent = announcement;
        Tamber::RemoteConfig::setCONFIG(config);
        engine.beginDeferAwake();
        auto* controller = hueworks::buildAnnouncementPanel(makeCanvas()->transform());
        auto* gm = makeManager(true);
        // The link is set before endDeferAwake lets the manager wake; set later, the version check
        // would have no panel to show.
        gm->announcementUpdateController = controller;
        engine.endDeferAwake();
        frames(2);
        return controller;
    }
};

TEST_F(AnnouncementTest, BackslashNBecomesLineBreaksAndSurvivesThePanelsStart) {
    // After C++ escaping the text holds a backslash and an n between the sentences, and two
    // backslashes and an n at the end. Only the last backslash pairs with the n, so the other one
    // stays in front of the line break.
    auto* c = startAfterUpdate("Fresh pictures!\\nNew: Dinosaurs\\\\n");
    ASSERT_TRUE(c->announcementUpdate->activeSelf()) << "shown by the version check before the panel started";
    EXPECT_EQ(c->content->gameObject()->getComponent<engine::Text>()->text(),
              "Fresh pictures!\nNew: Dinosaurs\\\n");
    EXPECT_EQ(c->announcementUpdate->transform()->getChild(0), c->content.get());
    click("closeBtn");
    EXPECT_FALSE(c->announcementUpdate->activeSelf());
}

TEST_F(AnnouncementTest, EmptyAnnouncementStaysHiddenAfterAnUpdate) {
    auto* c = startAfterUpdate("");
    // The flag proves that the version check ran and found an update, so the panel is hidden
    // because of its empty text and not because nothing happened.
    EXPECT_TRUE(GameManager::instance->isUpdatedPicture) << "the update was seen";
    EXPECT_FALSE(c->announcementUpdate->activeSelf());
}

TEST(AnnouncementText, LineBreaks) {
    using hueworks::AnnouncementUpdateController;
    EXPECT_EQ(AnnouncementUpdateController::withLineBreaks("a\\nb\\n"), "a\nb\n");
    // A backslash with nothing after it is kept, so the replacement must not read past the end of
    // the text.
    EXPECT_EQ(AnnouncementUpdateController::withLineBreaks("\\"), "\\");
    // Only the pair of backslash and n is replaced; a backslash before another letter stays as
    // written.
    EXPECT_EQ(AnnouncementUpdateController::withLineBreaks("no\\tbreak"), "no\\tbreak");
}

class VersionPopupTest : public menu_test::MenuScreenTest {
protected:
    engine::GameObject* startWithRemote(const std::string& remote) {
        Tamber::RemoteConfig config;
        config.appVersion = remote;
        Tamber::RemoteConfig::setCONFIG(config);
        engine.beginDeferAwake();
        engine::GameObject* popup = hueworks::buildVersionPopup(makeCanvas()->transform());
        auto* go = engine::GameObject::create("GameManager");
        // The popup is assigned while waking is still deferred, so the manager already has it when
        // it compares the remote version with its own.
        go->addComponent<GameManager>()->versionPopup = popup;
        engine.endDeferAwake();
        frames(2);
        return popup;
    }
};

TEST_F(VersionPopupTest, ShownForAnyOtherVersionIncludingATrailingSpace) {
    struct Case {
        // The comparison is for equality, not for order: "1.2" is older than 1.25 and still shows
        // the popup, and one trailing space is enough to differ. An empty remote version means
        // none was given and shows nothing.
        const char* remote;
        bool shown;
    } cases[] = {{"", false}, {"1.25", false}, {"1.25 ", true}, {"1.30", true}, {"1.2", true}};
    for (const Case& c : cases) {
        // Each round makes a manager of its own, so the static pointer is cleared first and does
        // not keep naming the one from the round before.
        GameManager::instance = nullptr;
        engine::GameObject* popup = startWithRemote(c.remote);
        EXPECT_EQ(popup->activeSelf(), c.shown) << "'" << c.remote << "'";
        engine::Object::destroy(popup);
        // One frame lets the destruction finish before the next round builds a popup of the same
        // name.
        frames(1);
    }
}

TEST_F(VersionPopupTest, UpdateOpensTheStorePageAndQuitsLaterOnlyHides) {
    Tamber::TamberConfig config = Tamber::TamberConfig::defaults();
    config.storeUrl = "https://store.example/hueworks";
    Tamber::TamberConfig::setCONFIG(config);
    engine::GameObject* popup = startWithRemote("2.0");
    ASSERT_TRUE(popup->activeSelf());
    // Cancel is tried first because update asks the engine to quit, and that request would spoil
    // the check that cancel does not.
    click("versionPopup/cancelBtn");
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FALSE(engine.quitRequested());
    // Cancel hid the popup, so it is shown again by hand to make its other button clickable.
    popup->setActive(true);
    click("versionPopup/updateBtn");
    EXPECT_EQ(engine::Application::lastOpenedUrl(), "https://store.example/hueworks");
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(VersionPopupTest, WithoutAStoreAddressTheAppKeepsRunning) {
    Tamber::TamberConfig::setCONFIG(Tamber::TamberConfig::defaults());
    engine::GameObject* popup = startWithRemote("2.0");
    // With no address to open, the click neither quits nor hides the popup, so the player is not
    // thrown out of the app with nowhere to go.
    click("versionPopup/updateBtn");
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_TRUE(popup->activeSelf());
}

// The display panel beside the four switches: each object edits its preference, the number size row
// steps on when clicked and picks a size from its segments, the night switch recolours every switch at
// once, and the "Settings" file keeps its four lines.
TEST_F(SettingScreenTest, DisplayOptionsEditThePreferenceStoreAndNotTheSettingsFile) {
    TempFolder::write(user("Settings"), "False\nTrue\nTrue\nTrue\n");
    makeManager(false);
    engine.beginDeferAwake();
    hueworks::buildSettingPanels(makeCanvas()->transform(), 0);
    engine.endDeferAwake();
    frames(60);
    using hueworks::DisplaySettings;
    using hueworks::NumberSize;
    click("nightModeToggle");
    click("colorBlindToggle");
    click("reducedMotionToggle");
    // Three clicks leave three flags true, so each of them started off, and the number size is
    // still at its starting value, Normal.
    EXPECT_EQ(DisplaySettings::current(), (DisplaySettings{true, true, NumberSize::Normal, true}));
    click("numberSizeToggle");  // the row itself: the next size
    EXPECT_EQ(DisplaySettings::current().numberSize, NumberSize::Large);
    // Large is the last size, so the next step wraps round to Small.
    click("numberSizeToggle");
    EXPECT_EQ(DisplaySettings::current().numberSize, NumberSize::Small);
    // A segment sets its own size and must not also trigger the row around it: that would step on
    // from Normal to Large.
    click("numberSizeToggle/Sizes/normal");
    EXPECT_EQ(DisplaySettings::current().numberSize, NumberSize::Normal);
    EXPECT_EQ(settingsFile(), "False\nTrue\nTrue\nTrue\n");
    const hueworks::Theme& night = hueworks::Theme::nightTheme();
    for (const char* name : {"MusicToggle", "HideFinishedToggle", "nightModeToggle"}) {
        auto* c = component<ToggleController>(name);
        // By now HideFinished is off while Music and night mode are on, so both the Track and the
        // Accent colour of the night theme are checked.
        EXPECT_EQ(c->backgroundImage->color(),
                  c->toggle->isOn() ? night[hueworks::UiRole::Accent] : night[hueworks::UiRole::Track])
            << name;
    }
    click("colorBlindToggle");
    EXPECT_FALSE(DisplaySettings::current().colorBlindHelp);
}

TEST_F(SettingScreenTest, SettingSceneEditsTheSameSettingsAndGoesBack) {
    int menuLoads = 0;
    engine.scenes().registerScene("GameMenu", 1, [&](engine::Scene&) { ++menuLoads; });
    engine.scenes().registerScene(hueworks::kSettingSceneName, hueworks::kSettingSceneBuildIndex,
                                  hueworks::buildSettingScene);
    engine.scenes().loadSceneNow(hueworks::kSettingSceneName);
    frames(40);
    // The test makes no manager here; the setting scene has to bring one, or its switches would
    // have nothing to save through.
    ASSERT_TRUE(GameManager::instance);
    click("VibrationToggle");
    // No file was written beforehand, so this is the default set, False True True True, with the
    // fourth line switched off.
    EXPECT_EQ(settingsFile(), "False\nTrue\nTrue\nFalse\n");
    click("nightModeToggle");
    EXPECT_TRUE(hueworks::DisplaySettings::current().nightMode);
    click("backBtn");
    // The load asked for by the back button is counted after one more frame.
    frames(1);
    EXPECT_EQ(menuLoads, 1);
}

}  // namespace
