/*
 * Builds tween bodies and hands them to the current engine's TweenModule, which owns them while
 * the caller gets a weak handle. The transform shortcuts pair a getter with a setter and pass them
 * to to(), which registers the body through start(). Creation itself applies no value, so settings
 * chained on the returned handle still take effect.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/tween/SequenceBody.h"
#include "engine/tween/TweenModule.h"

namespace engine {

TweenModule& Tweens::module() {
    return Engine::current().get<TweenModule>();
}

Tween Tweens::start(std::shared_ptr<TweenBody> body) {
    // The handle has to be made before body is moved from, or it would be empty.
    Tween handle(body);
    module().add(std::move(body));
    return handle;
}

Tween Tweens::move(Transform* t, Vector3 p, float d, bool snapping) {
    return to<Vector3>(
               t, [t] { return t->position(); }, [t](Vector3 v) { t->setPosition(v); }, p, d)
        .setSnapping(snapping);
}
Tween Tweens::moveX(Transform* t, float x, float d, bool snapping) {
    return to<float>(
               t, [t] { return t->position().x; },
               [t](float v) {
                   // The position is read again on each write, so y and z keep what a moveY()
                   // running alongside has set.
                   Vector3 p = t->position();
                   t->setPosition({v, p.y, p.z});
               },
               x, d)
        .setSnapping(snapping);
}
Tween Tweens::moveY(Transform* t, float y, float d, bool snapping) {
    return to<float>(
               t, [t] { return t->position().y; },
               [t](float v) {
                   Vector3 p = t->position();
                   t->setPosition({p.x, v, p.z});
               },
               y, d)
        .setSnapping(snapping);
}
Tween Tweens::localMove(Transform* t, Vector3 p, float d, bool snapping) {
    return to<Vector3>(
               t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->setLocalPosition(v); }, p, d)
        .setSnapping(snapping);
}
Tween Tweens::localMoveX(Transform* t, float x, float d, bool snapping) {
    return to<float>(
               t, [t] { return t->localPosition().x; },
               [t](float v) {
                   Vector3 p = t->localPosition();
                   t->setLocalPosition({v, p.y, p.z});
               },
               x, d)
        .setSnapping(snapping);
}
Tween Tweens::localMoveY(Transform* t, float y, float d, bool snapping) {
    return to<float>(
               t, [t] { return t->localPosition().y; },
               [t](float v) {
                   Vector3 p = t->localPosition();
                   t->setLocalPosition({p.x, v, p.z});
               },
               y, d)
        .setSnapping(snapping);
}
Tween Tweens::scale(Transform* t, float uniform, float d) {
    return scale(t, Vector3{uniform, uniform, uniform}, d);
}
Tween Tweens::scale(Transform* t, Vector3 s, float d) {
    return to<Vector3>(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->setLocalScale(v); }, s, d);
}
Tween Tweens::rotateZ(Transform* t, float degrees, float d) {
    // The angle is passed on as a plain float; it is not wrapped into a range here.
    return to<float>(
        t, [t] { return t->localRotation(); }, [t](float v) { t->setLocalRotation(v); }, degrees, d);
}

Sequence Tweens::sequence() {
    // start() would return a plain Tween, which has no append(), so its steps are repeated here. A
    // sequence left empty has duration 0 and completes on its first update.
    auto body = std::make_shared<SequenceBody>();
    Sequence handle(body);
    module().add(std::move(body));
    return handle;
}

Tween Tweens::delayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    auto body = std::make_shared<SequenceBody>();
    // An interval without items is a timeline that only lasts. With delay 1.5 and steps of 0.5,
    // the third update reaches the end and finish() runs fn as onComplete. The body has no target,
    // so kill(target) does not find it.
    body->appendInterval(delay < 0 ? 0 : delay);
    body->onComplete = std::move(fn);
    body->unscaledTime = ignoreTimeScale;
    return start(std::move(body));
}

int Tweens::kill(const Object* target, bool complete) {
    // A null target kills nothing and returns 0.
    return module().kill(target, complete);
}
void Tweens::killAll(bool complete) {
    module().killAll(complete);
}

}  // namespace engine
