/*
 * Builds UI objects whose transform is a RectTransform from the start, and root canvases that are
 * scaled and sized before they are returned.
 */
#include "engine/ui/Ui.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine::Ui {

RectTransform* rect(std::string name, Transform* parent, Vector2 size) {
    auto* go = GameObject::createWith(std::make_unique<RectTransform>(), std::move(name), parent);
    // The cast holds because the object was just created with a RectTransform as its transform.
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->setSizeDelta(size);
    return rt;
}

Canvas* canvas(std::string name, int sortingOrder) {
    auto* go = GameObject::createWith(std::make_unique<RectTransform>(), std::move(name), nullptr);
    RenderModule& render = RenderModule::current();
    auto* scaler = go->addComponent<CanvasScaler>();
    scaler->setScaleMode(UiScaleMode::ScaleWithScreenSize);
    // The reference is the screen size at the time of this call; a later resize changes the scale,
    // not the reference.
    scaler->setReferenceResolution(
        {static_cast<float>(render.screenWidth()), static_cast<float>(render.screenHeight())});
    auto* c = go->addComponent<Canvas>();
    c->setSortingOrder(sortingOrder);
    c->syncToScreen();  // sized now, so the builder can lay children out against it
    return c;
}

}  // namespace engine::Ui
