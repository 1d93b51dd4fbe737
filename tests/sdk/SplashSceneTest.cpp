/*
 * Checks the timing of the splash and the scene history behind it. The first fixture builds a
 * small splash scene and watches, frame by frame, when SceneManager is asked to change and how
 * often "GameMenu" loads. The second drives SceneManager alone through scenes that only record
 * their names. Changes are finished over later frames, so the tests must run frames before looking
 * at the result.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "sdk/SceneManager.h"
#include "sdk/SplashScene.h"
#include "sdk/TamberLogger.h"
#include "sdk/TamberSdk.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using namespace Tamber;

class SplashSceneTest : public sdk_test::SdkTest {
protected:
    SplashSceneTest() {
        // The pointer to the splash is set when the scene is built, so it is null before the load
        // and must not be used once "GameMenu" has replaced the scene.
        engine.scenes().registerScene("Splash", 0, [this](engine::Scene&) {
            engine::GameObject::create("SceneManager")->addComponent<SceneManager>();
            engine::GameObject::create("TamberLogger")->addComponent<TamberLogger>();
            splash = engine::GameObject::create("SplashScene")->addComponent<SplashScene>();
            // Set while the scene is being built, before the splash starts in the first frame.
            splash->nextScene = "GameMenu";
        });
        engine.scenes().registerScene("GameMenu", 1, [](engine::Scene&) {});
        engine.scenes().sceneLoaded.push_back([this](engine::Scene& s) {
            // Each load adds an entry, so the size of the list shows whether the switch happened
            // exactly once.
            if (s.name() == "GameMenu") menuLoads.push_back(engine.time().time);
        });
    }
    // Seconds of game time at which the switch was asked for (-1: never).
    double runAndWatchRequest(double seconds, const std::function<void(double)>& eachFrame = nullptr) {
        // The flag is read after each frame and only its first sighting counts, so the result is
        // exact to one frame. The null check covers frames in which no SceneManager exists. The
        // callback runs before the flag is read, so a request it causes is counted in the same
        // frame.
        double requested = -1;
        while (engine.time().time < seconds) {
            frames(1);
            if (eachFrame) eachFrame(engine.time().time);
            if (requested < 0 && SceneManager::INSTANCE && SceneManager::INSTANCE->isChangeScene)
                requested = engine.time().time;
        }
        return requested;
    }

    SplashScene* splash = nullptr;
    std::vector<double> menuLoads;
};

TEST_F(SplashSceneTest, SwitchesOnceInTheFirstFrameAfterTimeLoading) {
    engine.scenes().loadSceneNow("Splash");
    EXPECT_TRUE(SplashScene::isInitialized());
    const double started = 1.0 / 60;  // the splash starts in the first frame
    // Running on to 6 seconds leaves time for a second, unwanted switch to show up in menuLoads.
    double requested = runAndWatchRequest(6);
    EXPECT_TRUE(TamberSdk::isInitialized());
    EXPECT_GE(requested, started + 3.0);
    // At 60 frames a second the request must fall between about 3.017 and 3.058 seconds. The half
    // frame in the limit keeps rounding from deciding the result.
    EXPECT_LT(requested, started + 3.0 + 2.5 / 60);  // the frame after the wait ended
    ASSERT_EQ(menuLoads.size(), 1u);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "GameMenu");
}

TEST_F(SplashSceneTest, GameInitBeforeTheWaitEndsStillWaits) {
    engine.scenes().loadSceneNow("Splash");
    bool called = false;
    // Calls GameInit once, in the first frame past one second, while the splash is still alive.
    // The request must nevertheless wait for the full 3 seconds.
    double requested = runAndWatchRequest(4, [&](double t) {
        if (!called && t > 1) {
            splash->GameInit();
            called = true;
        }
    });
    EXPECT_GE(requested, 3.0);
    EXPECT_EQ(menuLoads.size(), 1u);
}

// An empty token makes the SDK start-up fail. The player must still reach the menu, and the log
// must name the reason.
TEST_F(SplashSceneTest, FailedStartUpStillLeavesTheSplash) {
    TamberConfig broken = TamberConfig::defaults();
    broken.attributionAppToken = "";
    // The broken config has to be in place before the scene loads and the start-up reads it.
    state().setConfig(broken);
    sdk_test::LogCapture log;
    engine.scenes().loadSceneNow("Splash");
    runAndWatchRequest(4);
    EXPECT_FALSE(TamberSdk::isInitialized());
    EXPECT_TRUE(log.contains("must be filled in"));
    EXPECT_EQ(menuLoads.size(), 1u);
}

// The three scenes are empty and only note their names. The name is captured as a pointer, which
// stays valid because it points to a string literal.
class TamberSceneManagerTest : public testing_support::EngineTest {
protected:
    TamberSceneManagerTest() {
        int index = 0;
        for (const char* name : {"Splash", "A", "B"})
            engine.scenes().registerScene(name, index++,
                                          [this, name](engine::Scene&) { loads.push_back(name); });
        auto* go = engine::GameObject::create("SceneManager");
        engine::GameObject::dontDestroyOnLoad(go);  // kept so its state can be watched across loads
        switcher = go->addComponent<SceneManager>();
    }
    // Lets a requested load finish, so the next step starts from a settled state.
    void settle() { frames(5); }

    SceneManager* switcher = nullptr;
    std::vector<std::string> loads;
};

// One SceneManager goes through all steps, so their order matters. Going back swaps the two names:
// from old A and current B it loads A and leaves old B, and a second step back returns to B. A
// reload leaves both names alone. Changing from B to B makes them equal, and the next step back
// then goes to "Splash".
TEST_F(TamberSceneManagerTest, BackGoesOneStepAndFallsBackToSplash) {
    struct Step {
        std::function<void(SceneManager&)> act;
        const char* loaded;
        const char* old;
        const char* current;
    };
    const Step steps[] = {
        {[](SceneManager& m) { m.BackScene(); }, "Splash", "Splash", "Splash"},  // both names "Splash"
        {[](SceneManager& m) { m.ChangeScene("A"); }, "A", "Splash", "A"},
        {[](SceneManager& m) { m.ChangeScene("B"); }, "B", "A", "B"},
        {[](SceneManager& m) { m.BackScene(); }, "A", "B", "A"},
        {[](SceneManager& m) { m.BackScene(); }, "B", "A", "B"},
        {[](SceneManager& m) { m.ReloadScene(); }, "B", "A", "B"},
        {[](SceneManager& m) { m.ChangeScene("B"); }, "B", "B", "B"},
        {[](SceneManager& m) { m.BackScene(); }, "Splash", "B", "Splash"},  // equal names: "Splash"
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.loaded);
        s.act(*switcher);
        settle();
        ASSERT_FALSE(loads.empty());
        EXPECT_EQ(loads.back(), s.loaded);
        EXPECT_EQ(switcher->oldScene, s.old);
        EXPECT_EQ(switcher->currentScene, s.current);
    }
}

TEST_F(TamberSceneManagerTest, ChangingStaysTrueUntilTheLoadHasFinished) {
    switcher->ChangeScene("A");
    // The list grows when the new scene is built, so the loop checks the flag in each frame until
    // then.
    std::size_t before = loads.size();
    while (loads.size() == before) {
        EXPECT_TRUE(switcher->isChangeScene);
        frames(1);
    }
    frames(2);  // the next fixed step sees the finished load
    EXPECT_FALSE(switcher->isChangeScene);

    switcher->ReloadScene();  // no loading state for a reload
    EXPECT_FALSE(switcher->isChangeScene);
    sdk_test::LogCapture log;
    // No scene has this name, so no load would ever end and clear the flag; it must not be left
    // set.
    switcher->ChangeScene("Nowhere");
    EXPECT_FALSE(switcher->isChangeScene);
}

}  // namespace
