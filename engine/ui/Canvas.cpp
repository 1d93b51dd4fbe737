/*
 * Attaches a canvas to the UI module and fits a root canvas's rectangle to the screen. Awake and
 * destroy attach and detach it, while enabling and disabling add and remove it; enabling also
 * tries the fit at once, so the rect need not wait for the next frame. The fit asks the scaler on
 * the same object for a factor, keeps it in scale_ and writes size, scale and position to the
 * RectTransform.
 */
#include "engine/ui/Canvas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

RectTransform* Canvas::rectTransform() const {
    return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent())
        if (t->gameObject()->getComponent<Canvas>()) return false;
    return true;
}

bool Canvas::shownInHierarchy() const {
    if (!isActiveAndEnabled()) return false;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->getComponent<Canvas>(); c && !c->enabled()) return false;
    return true;
}

void Canvas::syncToScreen() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas() || !Engine::hasCurrent()) return;
    RenderModule& render = RenderModule::current();
    float w = static_cast<float>(render.screenWidth()), h = static_cast<float>(render.screenHeight());
    auto* scaler = getComponent<CanvasScaler>();
    float s = scaler ? scaler->scaleFor(w, h) : 1.f;
    // The negated test also catches NaN, so the divisions below get a factor above zero.
    if (!(s > 0)) s = 1;
    scale_ = s;
    // On a 1920 x 1080 screen a factor of 2 gives a 960 x 540 rect, scaled by 2 and centred at
    // (960, 540).
    Vector2 size{w / s, h / s};
    // A rect that already fits is not written again, since this runs every frame.
    if (rt->size() == size && rt->localScale() == Vector3{s, s, 1} &&
        rt->position() == Vector3{w / 2, h / 2, 0})
        return;
    rt->setPivot({0.5f, 0.5f});
    rt->setRootSize(size);
    rt->setLocalScale({s, s, 1});
    rt->setPosition({w / 2, h / 2, 0});
}

void Canvas::awake() {
    if (!rectTransform())
        Log::error("canvas '{}' needs a RectTransform (create it with GameObject::createWith)", name());
    Engine::current().get<UiModule>().attach(this);
}

void Canvas::onDestroy() {
    if (auto* ui = Engine::current().find<UiModule>()) ui->detach(this);
}

void Canvas::onEnable() {
    Engine::current().get<UiModule>().addCanvas(this);
    Engine::current().get<EventSystem>();
    Engine::current().get<FocusNavigator>();  // after the event system: it hears the frame after it
    syncToScreen();
}

void Canvas::onDisable() {
    if (auto* ui = Engine::current().find<UiModule>()) ui->removeCanvas(this);
}

void Canvas::describe(nlohmann::json& out) const {
    out["sortingOrder"] = sortingOrder_;
    out["enabled"] = enabled();
}

}  // namespace engine
