/*
 * Stores the sorting order before announcing it, and on disable drops kept values before
 * unregistering.
 */
#include "engine/render/WorldComponent.h"

namespace engine {

void WorldComponent::setSortingOrder(int order) {
    sortingOrder_ = order;
    sortingOrderChanged();
}

void WorldComponent::onDisable() {
    forgetPlace();
    wantTransformChanges(false);
    unregisterDrawable();
}

}  // namespace engine
