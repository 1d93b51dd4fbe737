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

}  // namespace engine
