/*
 * Passes the rect's current size to a stored function when the function is set, and again when the
 * rect reports a different size.
 */
#include "engine/ui/LayoutHook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutHook::setApply(Apply fn) {
    apply_ = std::move(fn);
    apply();
}

void LayoutHook::apply() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!apply_ || !rt || running_) return;
    running_ = true;  // the function may resize this very rect
    // Stored before the call, so it holds the size the function was given, not one it set itself.
    applied_ = rt->size();
    apply_(applied_);
    running_ = false;
}

void LayoutHook::onRectChanged() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt && rt->size() != applied_) apply();
}

}  // namespace engine
