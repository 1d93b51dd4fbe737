/*
 * Builds UI objects from code, each a GameObject whose transform is a RectTransform. The two
 * canvas functions share rootCanvas and differ only in scale mode, while place combines rect and
 * anchor. onLayout and limitWidth also attach a component that carries the rule on after the call
 * returns.
 */
#include "engine/ui/Ui.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutHook.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidthLimit.h"

namespace engine::Ui {

namespace {
// Makes a parentless canvas. The scaler gets its mode and reference resolution before syncToScreen
// sizes the canvas. That resolution is the screen size at creation.
Canvas* rootCanvas(std::string name, int sortingOrder, UiScaleMode mode) {
    auto* go = GameObject::createWith(std::make_unique<RectTransform>(), std::move(name), nullptr);
    RenderModule& render = RenderModule::current();
    auto* scaler = go->addComponent<CanvasScaler>();
    scaler->setScaleMode(mode);
    scaler->setReferenceResolution(
        {static_cast<float>(render.screenWidth()), static_cast<float>(render.screenHeight())});
    auto* c = go->addComponent<Canvas>();
    c->setSortingOrder(sortingOrder);
    c->syncToScreen();  // sized now, so the builder can lay children out against it
    return c;
}
}  // namespace

RectTransform* rect(std::string name, Transform* parent, Vector2 size) {
    auto* go = GameObject::createWith(std::make_unique<RectTransform>(), std::move(name), parent);
    // The cast holds because createWith was given a RectTransform to use as the transform.
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->setSizeDelta(size);
    return rt;
}

// Both anchors sit on one point and span nothing, so the size delta is the rect's full size.
void anchor(RectTransform* r, Vector2 a, Vector2 pivot, Vector2 pos, Vector2 size) {
    r->setAnchors(a, a);
    r->setPivot(pivot);
    r->setSizeDelta(size);
    r->setAnchoredPosition(pos);
}

RectTransform* place(std::string name, Transform* parent, Vector2 a, Vector2 pivot, Vector2 pos,
                     Vector2 size) {
    RectTransform* r = rect(std::move(name), parent, size);
    anchor(r, a, pivot, pos, size);
    return r;
}

// Uses the anchor as the pivot too: with {1, 1} and a pos of {-20, -20} the top right corner sits
// 20 inside the parent's.
RectTransform* place(std::string name, Transform* parent, Vector2 a, Vector2 pos, Vector2 size) {
    return place(std::move(name), parent, a, a, pos, size);
}

Canvas* canvas(std::string name, int sortingOrder) {
    return rootCanvas(std::move(name), sortingOrder, UiScaleMode::FitDesign);
}

Canvas* pixelCanvas(std::string name, int sortingOrder) {
    return rootCanvas(std::move(name), sortingOrder, UiScaleMode::ScaleWithScreenSize);
}

Vector2 size(const Canvas* canvas) {
    RectTransform* rt = canvas ? canvas->rectTransform() : nullptr;
    return rt ? rt->size() : Vector2{};
}

// A square canvas counts as portrait, and so does a null one, since size gives zero for it.
bool landscape(const Canvas* canvas) {
    Vector2 s = size(canvas);
    return s.x > s.y;
}

// Does nothing without a canvas or a function. Each call adds a hook of its own and replaces none.
void onLayout(Canvas* canvas, std::function<void(Vector2)> fn) {
    if (!canvas || !fn) return;
    auto* hook = canvas->gameObject()->addComponent<LayoutHook>();
    hook->setApply(std::move(fn));
}

// Stretches the card horizontally and keeps its vertical anchors, size and position. A margin of
// 40 becomes a size delta of -80.
void limitWidth(RectTransform* card, float maxWidth, float margin) {
    card->setAnchors({0, card->anchorMin().y}, {1, card->anchorMax().y});
    card->setSizeDelta({-2 * margin, card->sizeDelta().y});
    card->setAnchoredPosition({0, card->anchoredPosition().y});
    auto* limit = card->gameObject()->getComponent<WidthLimit>();
    if (!limit) limit = card->gameObject()->addComponent<WidthLimit>();
    // Must follow the size delta set above, because setMaxWidth reads it as the margins.
    limit->setMaxWidth(maxWidth);
}

}  // namespace engine::Ui
