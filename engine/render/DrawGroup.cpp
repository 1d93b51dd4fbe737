/*
 * Keeps the root both as a reference and as a plain address for the quick comparison in rootedAt.
 */
#include "engine/render/DrawGroup.h"

#include "engine/core/Transform.h"

namespace engine {

DrawGroup::DrawGroup(RenderModule& module, Transform* root)
    : module_(&module), root_(root), rootAddress_(root), hasRoot_(root != nullptr) {}

Transform* DrawGroup::root() const {
    return root_.get();
}

}  // namespace engine
