#include "scenes/DemoScene.h"

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "scenes/SceneRegistry.h"

namespace hueworks {
namespace {

// Counts presses; Return or Space opens the next scene, Escape goes back or quits.
class DemoController : public engine::Behaviour {
public:
    explicit DemoController(const char* next, const char* back) : next_(next), back_(back) {}
    void describe(nlohmann::json& out) const override { out["presses"] = presses_; }

protected:
    void update() override {
        auto& in = engine::Engine::current().input();
        if (in.getMouseButtonDown(0)) ++presses_;
        if (next_ && (in.getKeyDown("Return") || in.getKeyDown("Space")))
            engine::Engine::current().scenes().loadScene(next_);
        if (in.getKeyDown("Escape")) {
            if (back_) engine::Engine::current().scenes().loadScene(back_);
            else engine::Engine::current().quit();
        }
    }

private:
    const char* next_;
    const char* back_;
    int presses_ = 0;
};

}  // namespace

void buildDemoScene(engine::Scene&) {
    engine::GameObject::create("Main Camera");
    auto* title = engine::GameObject::create("Title");
    title->transform()->setPosition({0, 2, 0});
    engine::GameObject::create("DemoController")->addComponent<DemoController>("DemoPlay", nullptr);
}

void buildDemoPlayScene(engine::Scene&) {
    engine::GameObject::create("Main Camera");
    auto* board = engine::GameObject::create("Board");
    engine::GameObject::create("DemoController", board->transform())->addComponent<DemoController>(nullptr, "Demo");
}

// The game's scene list replaces this default.
__attribute__((weak)) void registerScenes(engine::Engine& engine) {
    engine.scenes().registerScene("Demo", 0, buildDemoScene);
    engine.scenes().registerScene("DemoPlay", 1, buildDemoPlayScene);
}

}  // namespace hueworks
