#pragma once
// The shortcuts game code starts tweens with: moves, scales, fades, colours, anchored positions and
// sizes, generic value tweens, sequences and delayed calls. Every tween starts playing at once with
// the default ease (OutQuad) and dies with its target.
//
// fade/color take anything with color()/setColor(Color) (images, texts) or a public `color` field
// (sprite renderers, text meshes);
// anchorPos/sizeDelta anything with anchoredPosition()/sizeDelta() and their setters (rect transforms).
#include <functional>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenModule;

namespace tween_detail {
// Colour access for widgets with accessors (images, texts) and renderers with a public field.
template <typename G>
Color colorOf(const G* g) {
    if constexpr (requires { g->color(); })
        return g->color();
    else
        return g->color;
}
template <typename G>
void setColorOf(G* g, Color c) {
    if constexpr (requires { g->setColor(c); })
        g->setColor(c);
    else
        g->color = c;
}
}  // namespace tween_detail

struct Tweens {
    static TweenModule& module();

    // A tween of any value through a getter and a setter; target (may be null) bounds its life.
    template <typename T>
    static Tween to(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end,
                    float duration) {
        auto body = std::make_shared<PropertyTween<T>>(std::move(getter), std::move(setter), end);
        body->duration = duration < 0 ? 0 : duration;
        body->bindTarget(target);
        return start(std::move(body));
    }

    static Tween move(Transform* t, Vector3 to, float duration, bool snapping = false);
    static Tween moveX(Transform* t, float x, float duration, bool snapping = false);
    static Tween moveY(Transform* t, float y, float duration, bool snapping = false);
    static Tween localMove(Transform* t, Vector3 to, float duration, bool snapping = false);
    static Tween localMoveX(Transform* t, float x, float duration, bool snapping = false);
    static Tween localMoveY(Transform* t, float y, float duration, bool snapping = false);
    static Tween scale(Transform* t, float uniform, float duration);
    static Tween scale(Transform* t, Vector3 to, float duration);
    static Tween rotateZ(Transform* t, float degrees, float duration);

    // Alpha only; the colour's other channels are kept.
    template <typename G>
    static Tween fade(G* g, float alpha, float duration) {
        return to<float>(
            g, [g] { return tween_detail::colorOf(g).a; },
            [g](float a) { tween_detail::setColorOf(g, tween_detail::colorOf(g).withAlpha(a)); }, alpha,
            duration);
    }
    template <typename G>
    static Tween color(G* g, Color c, float duration) {
        return to<Color>(
            g, [g] { return tween_detail::colorOf(g); }, [g](Color v) { tween_detail::setColorOf(g, v); }, c,
            duration);
    }
    template <typename R>
    static Tween anchorPos(R* r, Vector2 p, float duration, bool snapping = false) {
        return to<Vector2>(
                   r, [r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->setAnchoredPosition(v); }, p,
                   duration)
            .setSnapping(snapping);
    }
    template <typename R>
    static Tween anchorPosX(R* r, float x, float duration, bool snapping = false) {
        return to<float>(
                   r, [r] { return r->anchoredPosition().x; },
                   [r](float v) {
                       r->setAnchoredPosition({v, r->anchoredPosition().y});
                   },
                   x, duration)
            .setSnapping(snapping);
    }
    template <typename R>
    static Tween anchorPosY(R* r, float y, float duration, bool snapping = false) {
        return to<float>(
                   r, [r] { return r->anchoredPosition().y; },
                   [r](float v) {
                       r->setAnchoredPosition({r->anchoredPosition().x, v});
                   },
                   y, duration)
            .setSnapping(snapping);
    }
    template <typename R>
    static Tween sizeDelta(R* r, Vector2 size, float duration, bool snapping = false) {
        return to<Vector2>(
                   r, [r] { return r->sizeDelta(); }, [r](Vector2 v) { r->setSizeDelta(v); }, size, duration)
            .setSnapping(snapping);
    }

    // An empty sequence, playing (add its content before the next frame).
    static Sequence sequence();
    // Calls fn after delay seconds of scaled time (or real time when ignoreTimeScale); kill() cancels it.
    static Tween delayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);

    // Kills the tweens on target (or on any component of it, when it is a GameObject).
    static int kill(const Object* target, bool complete = false);
    static void killAll(bool complete = false);

private:
    static Tween start(std::shared_ptr<TweenBody> body);
};

}  // namespace engine
