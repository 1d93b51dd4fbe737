/*
 * Checks what the game manager does at start: it reads the four settings, compares the stored
 * version with the running and the remote one, and sets its paths. Files, versions and remote
 * configuration must be in place before the manager is created, because it reads them then. The
 * version check may wipe the user's folder, raise the update flags or show a popup, and it does
 * not run without a popup object. The last tests cover saving settings, the single shared instance
 * and the paths of the current picture.
 */
#include <filesystem>

#include "engine/core/Scene.h"
#include "game/storage/GameManager.h"
#include "tests/game/support/GameFixture.h"

using hueworks::GameManager;
using hueworks_test::TempFolder;

class GameManagerTest : public hueworks_test::GameTest {};

TEST_F(GameManagerTest, FirstRunUsesDefaultsAndWritesOnlyTheVersion) {
    GameManager* gm = makeManager();
    EXPECT_EQ(GameManager::instance.get(), gm);
    // The defaults: the first setting is off and the other three are on.
    EXPECT_EQ(gm->listSetting, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(gm->pathStorageFolderUserLocal, data / "User1");
    EXPECT_EQ(gm->pathStorageFolderPictureProgress, data / "User1/ProgressArts");
    EXPECT_EQ(TempFolder::read(data / "Version"), "1.25\n");
    EXPECT_FALSE(std::filesystem::exists(user("Settings")));
    EXPECT_FALSE(gm->isUpdatedPicture || gm->isUpdatedLock || gm->isUpdatedAchievement);
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(GameManagerTest, VersionCheckTable) {
    struct Case {
        const char* stored;
        const char* running;
        // Whether the Settings file survives the start, and whether all three update flags are
        // set.
        bool userFolderKept, updated;
    } cases[] = {{"1.25", "1.25", true, false},  // same version: nothing written
                 {"1.17", "1.18", false, true},  // 18 ≤ 18: wiped
                 {"1.18", "1.19", true, true}};
    // The running version decides the wipe: 1.18 wipes, while 1.19 keeps the folder even though
    // the stored version is 1.18.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " -> " + c.running);
        TempFolder::write(data / "Version", std::string(c.stored) + "\n");
        TempFolder::write(user("Settings"), "True\nTrue\nTrue\nTrue\n");
        setVersion(c.running);
        {
            // The inner block ends this engine before the next case writes its files.
            engine::Engine fresh;  // each case starts the app anew
            fresh.get<engine::ApplicationInfo>().setPersistentDataPath(data.path());
            fresh.get<engine::ApplicationInfo>().version = c.running;
            // Waking is held back until the popup is assigned; a manager that woke without one
            // would skip the version check.
            fresh.beginDeferAwake();
            auto* go = engine::GameObject::create("GameManager");
            auto* gm = go->addComponent<GameManager>();
            gm->versionPopup = engine::GameObject::create("versionPopup");
            fresh.endDeferAwake();
            EXPECT_EQ(std::filesystem::exists(user("Settings")), c.userFolderKept);
            EXPECT_EQ(gm->isUpdatedPicture && gm->isUpdatedLock && gm->isUpdatedAchievement, c.updated);
            // The file says True where the default is false, so this value can only have come from
            // the file.
            EXPECT_EQ(gm->listSetting[0], true);  // read before the check wiped anything
            EXPECT_EQ(TempFolder::read(data / "Version"), std::string(c.running) + "\n");
        }
    }
}

TEST_F(GameManagerTest, NewerRemoteVersionShowsThePopupAndChangesNothing) {
    // 1.20 also differs from the running 1.25, which would normally count as an update. The newer
    // remote version takes precedence.
    TempFolder::write(data / "Version", "1.20\n");
    Tamber::RemoteConfig remote;
    remote.appVersion = "1.30";
    Tamber::RemoteConfig::setCONFIG(remote);
    GameManager* gm = makeManager();
    EXPECT_TRUE(popup->activeSelf());
    // The old version stays on file, so a later start can still notice the update.
    EXPECT_EQ(TempFolder::read(data / "Version"), "1.20\n");
    EXPECT_FALSE(gm->isUpdatedPicture);
}

TEST_F(GameManagerTest, NoPopupNoVersionCheck) {
    makeManager(false);
    EXPECT_FALSE(std::filesystem::exists(data / "Version"));
}

TEST_F(GameManagerTest, SettingsFileReadingIsExactAndSavesFourLines) {
    struct Case {
        const char* file;
        // Only the exact word True reads as true, so "true" gives false. Lines after the fourth
        // are ignored.
        std::vector<bool> read;
    } cases[] = {{"True\ntrue\nFalse\nTrue\n", {true, false, false, true}},
                 {"True\nFalse\n", {true, false, true, true}},  // short file: defaults for the rest
                 {"False\nFalse\nFalse\nFalse\nTrue\nextra\n", {false, false, false, false}},
                 {"", {false, true, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder::write(user("Settings"), c.file);
        GameManager* gm = makeManager(false);  // a later copy still reads the settings at creation
        EXPECT_EQ(gm->listSetting, c.read);
        gm->saveSetting();
        std::string expected;
        for (bool b : c.read) expected += b ? "True\n" : "False\n";
        EXPECT_EQ(TempFolder::read(user("Settings")), expected);
    }
}

TEST_F(GameManagerTest, SecondManagerDestroysItselfAndTheFirstStays) {
    GameManager* first = makeManager();
    makeManager();
    // The second manager is removed by the time a frame has run, so the checks wait for one.
    frames(1);
    EXPECT_EQ(GameManager::instance.get(), first);
    EXPECT_TRUE(first->alive());
    // The persistent scene holds the manager, so it outlives a change of scene.
    EXPECT_EQ(first->gameObject()->scene(), &engine.scenes().persistentScene());
}

TEST_F(GameManagerTest, CurrentPicturePaths) {
    GameManager* gm = makeManager();
    gm->setCurrentPicture("Animal", "1_1");
    EXPECT_EQ(gm->pathPictureDefault, data / "User1/DefaultArts/Animal");
    EXPECT_EQ(gm->pathPictureProgress, data / "User1/ProgressArts/Animal");
    // This path is expected with a trailing slash, the two above without one.
    EXPECT_EQ(gm->pathFolderColoredData, data / "User1/ProgressArts/Animal/ColoredData/");
}
