#pragma once
// Home-screen tests: the game fixture (temp data folder, long-lived managers) in the default window,
// a canvas in design units and mouse clicks on named UI objects through the engine's input queue.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Screen.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "tests/game/support/GameFixture.h"

namespace menu_test {

class MenuScreenTest : public hueworks_test::GameTest {
protected:
    MenuScreenTest() { engine::RenderModule::current().setScreenSize(540, 960); }

    engine::Canvas* makeCanvas(const std::string& name = "Canvas") { return engine::Ui::canvas(name); }

    static engine::GameObject* object(const std::string& path) {
        engine::GameObject* go = engine::GameObject::findIn(path, false);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    template <typename T>
    static T* component(const std::string& path) {
        engine::GameObject* go = object(path);
        return go ? go->getComponent<T>() : nullptr;
    }
    // Presses and releases the mouse at the centre of the named object's rectangle.
    void click(const std::string& path) {
        engine::GameObject* go = object(path);
        ASSERT_NE(go, nullptr);
        auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
        ASSERT_NE(rt, nullptr) << path;
        const engine::Rect r = rt->worldRect();
        const engine::Vector2 p{r.x + r.width / 2, r.y + r.height / 2};
        engine.input().queueMouseDown(0, p);
        frames(1);
        engine.input().queueMouseUp(0, p);
        frames(1);
    }
};

}  // namespace menu_test
