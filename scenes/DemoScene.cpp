/*
 * Builds two small scenes in code that lead to each other by name: "Demo" has a row of swatches, a
 * title and a Play button, and "DemoPlay" has a board of numbered cells and a Back button. Each
 * gets its own camera, pixel canvas and DemoController. The button and the controller's key load
 * the same scene, so either way in or out works. No state passes between the scenes, so the press
 * count starts again from zero with each build.
 */
#include "scenes/DemoScene.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/io/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "scenes/SceneRegistry.h"

namespace hueworks {
namespace {

// Counts presses; Return or Space opens the next scene, Escape goes back or quits.
class DemoController : public engine::Behaviour {
public:
    // Either name may be null: with no next scene Return and Space do nothing, and with no back
    // scene Escape quits. Only the pointers are kept, so the strings must outlive the controller;
    // string literals do.
    DemoController(const char* next, const char* back) : next_(next), back_(back) {}
    void describe(nlohmann::json& out) const override { out["presses"] = presses_; }

protected:
    void update() override {
        auto& e = engine::Engine::current();
        auto& in = e.input();
        // No position is checked, so a press counts wherever it lands, on a button or beside it.
        if (in.getMouseButtonDown(0)) ++presses_;
        if (next_ && (in.getKeyDown("Return") || in.getKeyDown("Space"))) e.scenes().loadScene(next_);
        if (in.getKeyDown("Escape")) {
            if (back_)
                e.scenes().loadScene(back_);
            else
                e.quit();
        }
    }

private:
    const char* next_;
    const char* back_;
    int presses_ = 0;
};

// Both scenes index this table with a fixed count of 4, in the swatch loop and in the board's % 4,
// so a change of length must be made there too.
const engine::Color kPalette[] = {
    {0.96f, 0.55f, 0.62f}, {0.99f, 0.85f, 0.42f}, {0.55f, 0.82f, 0.60f}, {0.45f, 0.67f, 0.93f}};

// One white pixel at one pixel per unit makes a square one unit across, which each renderer then
// tints with its own colour.
std::shared_ptr<engine::Sprite> whitePixel() {
    auto t = std::make_shared<engine::Texture2D>(1, 1);
    t->filterMode = engine::FilterMode::Point;
    t->setPixel(0, 0, {255, 255, 255, 255});
    return engine::Sprite::create(t, {0, 0, 1, 1}, {0.5f, 0.5f}, 1);
}

void camera(float size) {
    auto* cam = engine::GameObject::create("Main Camera")->addComponent<engine::Camera>();
    cam->setOrthographicSize(size);
    cam->backgroundColor = {0.98f, 0.96f, 0.92f, 1};
}

engine::Text* label(const char* name, engine::Transform* parent, engine::Vector2 size,
                    const std::string& text, int fontSize) {
    auto* rt = engine::Ui::rect(name, parent, size);
    auto* t = rt->gameObject()->addComponent<engine::Text>();
    t->setText(text);
    t->setFontSize(fontSize);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    return t;
}

// The canvas is in screen pixels: sizes follow the screen height.
float px(float fractionOfHeight) {
    // On a screen 1000 pixels high, 0.06 gives 60. The height is read while the scene is being
    // built, so sizes already set do not follow a later resize.
    return fractionOfHeight * static_cast<float>(engine::Screen::height());
}

// A button anchored at the bottom centre that loads a scene.
void sceneButton(const char* name, engine::Canvas* canvas, const char* caption, const char* scene) {
    auto* rt = engine::Ui::rect(name, canvas->transform(), {px(0.19f), px(0.06f)});
    rt->setAnchors({0.5f, 0}, {0.5f, 0});
    rt->setAnchoredPosition({0, px(0.1f)});
    rt->gameObject()->addComponent<engine::Image>()->setColor({0.45f, 0.67f, 0.93f, 1});
    // The listener holds on to the scene pointer until the button is pressed, so pass a literal or
    // another string that lasts as long as the button.
    rt->gameObject()->addComponent<engine::Button>()->onClick.addListener(
        [scene] { engine::Engine::current().scenes().loadScene(scene); });
    label("Label", rt, {px(0.19f), px(0.06f)}, caption, static_cast<int>(px(0.03f)))
        ->setColor(engine::Color::white());
}

}  // namespace

void buildDemoScene(engine::Scene&) {
    camera(5);
    auto pixel = whitePixel();
    auto* logo = engine::GameObject::create("Logo");
    for (int i = 0; i < 4; ++i) {
        auto* r = engine::GameObject::create("Swatch_" + std::to_string(i), logo->transform())
                      ->addComponent<engine::SpriteRenderer>();
        r->setSprite(pixel);
        r->color = kPalette[i];
        // The centres fall at -1.65, -0.55, 0.55 and 1.65, which leaves gaps of 0.1 between unit
        // squares and centres the row on x = 0.
        r->transform()->setLocalPosition({-1.65f + 1.1f * static_cast<float>(i), 0.5f, 0});
    }
    auto* canvas = engine::Ui::pixelCanvas("Canvas");
    auto* title =
        label("Title", canvas->transform(), {px(0.5f), px(0.1f)}, "Hueworks", static_cast<int>(px(0.05f)));
    title->rectTransform()->setAnchors({0.5f, 0.8f}, {0.5f, 0.8f});
    sceneButton("PlayButton", canvas, "Play", "DemoPlay");
    engine::GameObject::create("DemoController")->addComponent<DemoController>("DemoPlay", nullptr);
}

void buildDemoPlayScene(engine::Scene&) {
    camera(8);
    auto pixel = whitePixel();
    auto* board = engine::GameObject::create("Board");
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            auto* cell = engine::GameObject::create("Cell_" + std::to_string(y * 8 + x), board->transform());
            // Subtracting 3.5 centres the board on its parent, with cells running from -3.5 to 3.5
            // both ways. Cell_19, for example, is x = 3, y = 2 and sits at (-0.5, -1.5).
            cell->transform()->setLocalPosition(
                {static_cast<float>(x) - 3.5f, static_cast<float>(y) - 3.5f, 0});
            auto* r = cell->addComponent<engine::SpriteRenderer>();
            r->setSprite(pixel);
            // Halving in integers groups the cells into 2 by 2 blocks of one colour. x = 5, y = 2
            // gives 2 + 1 = 3, shown as 4; x = 6, y = 2 gives 3 + 1 = 4, which wraps to 0 and is
            // shown as 1.
            int index = (x / 2 + y / 2) % 4;
            r->color = kPalette[index] * engine::Color(1, 1, 1, 0.35f);
            auto* number = cell->addComponent<engine::TextMesh>();
            number->setText(std::to_string(index + 1));
            number->setFontSize(5);
            number->color = {0.3f, 0.3f, 0.3f, 1};
            // Raised above the cell's sprite so that the square does not cover its number.
            number->setSortingOrder(1);
        }
    auto* canvas = engine::Ui::pixelCanvas("Canvas");
    sceneButton("BackButton", canvas, "Back", "Demo");
    engine::GameObject::create("DemoController", board->transform())
        ->addComponent<DemoController>(nullptr, "Demo");
}

}  // namespace hueworks
