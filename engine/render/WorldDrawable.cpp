/*
 * Passes a drawable's registration and changes on to the render module. A set owner_ means
 * registered: registering again does nothing then, and the other calls do nothing without it.
 */
#include "engine/render/WorldDrawable.h"

#include "engine/render/DrawGroup.h"
#include "engine/render/RenderModule.h"

namespace engine {

WorldDrawable::~WorldDrawable() {
    unregisterDrawable();
}

void WorldDrawable::registerDrawable() {
    if (owner_) return;
    RenderModule::current().addDrawable(this);
}

void WorldDrawable::unregisterDrawable() {
    if (owner_) owner_->module().removeDrawable(this);
}

void WorldDrawable::sortingOrderChanged() {
    if (owner_ && drawSortingOrder() != layerOrder_) owner_->module().refileDrawable(this);
}

void WorldDrawable::boundsChanged() {
    if (owner_) owner_->module().drawableBoundsChanged(this);
}

void WorldDrawable::regroupDrawable() {
    if (!owner_) return;
    // Fetched before the removal, because the way to the module runs through owner_.
    RenderModule& module = owner_->module();
    module.removeDrawable(this);
    module.addDrawable(this);
}

}  // namespace engine
