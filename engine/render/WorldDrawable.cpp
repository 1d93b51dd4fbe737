/*
 * Forwards changes to the module in owner_; while that is null, changes are not reported and
 * unregistering does nothing.
 */
#include "engine/render/WorldDrawable.h"

#include "engine/render/RenderModule.h"

namespace engine {

WorldDrawable::~WorldDrawable() { unregisterDrawable(); }

void WorldDrawable::registerDrawable() {
    if (owner_) return;
    RenderModule::current().addDrawable(this);
}

void WorldDrawable::unregisterDrawable() {
    if (owner_) owner_->removeDrawable(this);
}

void WorldDrawable::sortingOrderChanged() {
    // Refiling is skipped when the order equals the one already filed.
    if (owner_ && drawSortingOrder() != layerOrder_) owner_->refileDrawable(this);
}

}  // namespace engine

namespace engine {

void WorldDrawable::boundsChanged() {
    if (owner_) owner_->drawableBoundsChanged(this);
}

}  // namespace engine
