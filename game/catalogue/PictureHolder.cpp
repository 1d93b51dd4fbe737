/*
 * Looks up a tile's child by position, checking just the upper bound because the Child values
 * start at zero.
 */
#include "game/catalogue/PictureHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace hueworks {

engine::GameObject* PictureHolder::child(Child which) const {
    auto* t = transform();
    return which < t->childCount() ? t->getChild(which)->gameObject() : nullptr;
}

}  // namespace hueworks
