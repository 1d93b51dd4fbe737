#pragma once
// A fresh engine with an 800x600 screen and a pixel-for-pixel root canvas, plus pointer helpers
// that go through the engine's input queue like a player's mouse.
#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "tests/support/EngineFixture.h"

namespace engine {
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}
inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace engine

namespace testing_support {

class UiTest : public EngineTest {
protected:
    engine::Canvas* canvas = nullptr;

    void SetUp() override {
        engine::RenderModule::current().setScreenSize(800, 600);
        canvas = engine::Ui::pixelCanvas("Canvas");
    }
    engine::RectTransform* root() const { return canvas->rectTransform(); }

    // A rect at a bottom-left corner (x, y) in screen pixels, anchored bottom-left of parent.
    static engine::RectTransform* box(const char* name, engine::Transform* parent, float x, float y, float w,
                                      float h) {
        engine::RectTransform* rt = engine::Ui::rect(name, parent, {w, h});
        rt->setAnchors({0, 0}, {0, 0});
        rt->setPivot({0, 0});
        rt->setAnchoredPosition({x, y});
        return rt;
    }
    engine::Button* button(const char* name, float x, float y, float w, float h, int* clicks,
                           engine::Transform* parent = nullptr) {
        engine::RectTransform* rt = box(name, parent ? parent : root(), x, y, w, h);
        rt->gameObject()->addComponent<engine::Image>();
        auto* b = rt->gameObject()->addComponent<engine::Button>();
        if (clicks) b->onClick.addListener([clicks] { ++*clicks; });
        return b;
    }

    void down(engine::Vector2 p) {
        engine.input().queueMouseDown(0, p);
        frames(1);
    }
    void moveTo(engine::Vector2 p) {
        engine.input().queueMouseMove(p);
        frames(1);
    }
    void up(engine::Vector2 p) {
        engine.input().queueMouseUp(0, p);
        frames(1);
    }
    void tap(engine::Vector2 p) {
        down(p);
        up(p);
    }
};

}  // namespace testing_support
