#pragma once
// The real coloring scene behind an empty home scene, with a fresh settings manager: open a shipped
// picture the way a library tile does, resize the window, reach the controller and the camera. Tests
// with a fixture of their own register the same scene through registerColoringScene.
#include <string>

#include "engine/core/Scene.h"
#include "engine/io/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "game/coloring/Player.h"
#include "game/storage/PictureOpener.h"
#include "scenes/GameScene.h"
#include "scenes/TutorialScene.h"
#include "tests/game/support/GameFixture.h"

namespace hueworks_test {

// "GameScene" built by the program's own builder, so tests never drift from what players get.
inline void registerColoringScene(engine::Engine& engine) {
    engine.scenes().registerScene("GameScene", hueworks::kGameSceneBuildIndex, hueworks::buildGameScene);
}
// "TutorialScene", the guided first picture, by the program's own builder.
inline void registerTutorialScene(engine::Engine& engine) {
    engine.scenes().registerScene(hueworks::kTutorialSceneName, hueworks::kTutorialBuildIndex,
                                  hueworks::buildTutorialScene);
}
// The coloring controller of the loaded scene (nullptr when no coloring scene is loaded).
inline hueworks::Player* coloringPlayer() {
    engine::GameObject* go = engine::GameObject::find("Player");
    return go ? go->getComponent<hueworks::Player>() : nullptr;
}

class ColoringSceneTest : public GameTest {
protected:
    void SetUp() override {
        resize(540, 960);
        engine.scenes().registerScene("GameMenu", 1, [](engine::Scene&) {});
        registerColoringScene(engine);
        engine.scenes().loadSceneNow("GameMenu");
        makeManager(false);
    }
    void resize(int w, int h) {
        engine::Screen::setSize(w, h);
        engine::RenderModule::current().setScreenSize(w, h);
    }
    // Opens the picture and lets the scene start.
    void openPicture(const std::string& category, const std::string& name) {
        ASSERT_TRUE(hueworks::PictureOpener::open(category, name));
        frames(4);
    }
    void leave() {
        engine.scenes().loadSceneNow("GameMenu");
        frames(1);
    }
    hueworks::Player* player() const { return coloringPlayer(); }
    engine::Camera* camera() const { return engine::Camera::main(); }
};

}  // namespace hueworks_test
