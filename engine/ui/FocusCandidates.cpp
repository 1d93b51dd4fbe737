/*
 * Builds the list of widgets that keys and a gamepad can focus, and answers where a direction
 * leads within it. gather() walks the shown graphics in drawing order, drops those covered by a
 * full-window blocker, maps the rest to the object that takes the press and keeps one candidate
 * per object. FocusLayer then works on indices into that list, with -1 for none, and leaves the
 * geometry to FocusSearch. Candidates hold raw pointers, so a layer must not be used once its
 * widgets may have been destroyed.
 */
#include "engine/ui/FocusCandidates.h"

#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiModule.h"

namespace engine {
namespace {

enum class Takes { Nothing, Press, Refused };

// Whether the object itself answers a press: a control (refused while not interactable) or a click target.
Takes takesPress(const GameObject& go) {
    // A control that is not interactable is remembered but does not end the loop, since another
    // component on the object may still take the press.
    bool refused = false;
    for (const auto& c : go.components()) {
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* s = dynamic_cast<const Selectable*>(c.get())) {
            if (s->interactable()) return Takes::Press;
            refused = true;
        } else if (dynamic_cast<const IPointerClickHandler*>(c.get())) {
            return Takes::Press;
        }
    }
    return refused ? Takes::Refused : Takes::Nothing;
}

// The nearest object at or above `from` that answers a press, as the event system would send it.
GameObject* pressTarget(GameObject* from) {
    for (Transform* t = from->transform(); t; t = t->parent()) {
        switch (takesPress(*t->gameObject())) {
            case Takes::Press:
                return t->gameObject();
            // A refusing control ends the walk, so a disabled button inside a clickable panel does
            // not hand its press to the panel.
            case Takes::Refused:
                return nullptr;
            case Takes::Nothing:
                break;
        }
    }
    return nullptr;
}

bool isAncestor(const Transform* a, const Transform* of) {
    for (const Transform* t = of ? of->parent() : nullptr; t; t = t->parent())
        if (t == a) return true;
    return false;
}

// The scroll area whose content holds the object.
ScrollRect* scrollOf(const GameObject& go) {
    // The object must lie in the area's content, so a scrollbar placed beside the content does not
    // count as moving with it; the walk then goes on to outer areas.
    for (Transform* t = go.transform()->parent(); t; t = t->parent())
        if (auto* scroll = t->gameObject()->getComponent<ScrollRect>();
            scroll && scroll->isActiveAndEnabled())
            if (RectTransform* content = scroll->content();
                content && (content == go.transform() || isAncestor(content, go.transform())))
                return scroll;
    return nullptr;
}

bool inside(const std::optional<Rect>& clip, Vector2 p) {
    return !clip ||
           (p.x >= clip->xMin() && p.x <= clip->xMax() && p.y >= clip->yMin() && p.y <= clip->yMax());
}

}  // namespace

int FocusLayer::indexOf(const GameObject* object) const {
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i].object == object) return static_cast<int>(i);
    return -1;
}

int FocusLayer::neighbour(int from, FocusDirection direction) const {
    if (from < 0 || from >= static_cast<int>(candidates.size())) return -1;
    const FocusCandidate& at = candidates[static_cast<std::size_t>(from)];
    // Collects the eligible rects and maps the winner back to a candidate: from candidate 1 of
    // four, with the others eligible, index is {0, 2, 3}, so a best of 1 means candidate 2.
    auto pick = [&](auto&& eligible) {
        std::vector<Rect> rects;
        std::vector<int> index;
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (static_cast<int>(i) != from && eligible(candidates[i])) {
                rects.push_back(candidates[i].rect);
                index.push_back(static_cast<int>(i));
            }
        const int best = FocusSearch::nearest(at.rect, rects, direction);
        return best < 0 ? -1 : index[static_cast<std::size_t>(best)];
    };
    // The widget's own scroll area is tried first, scrolled-out widgets included; the search
    // leaves it when it has nothing that way.
    int to = at.scroll ? pick([&](const FocusCandidate& c) { return c.scroll == at.scroll; }) : -1;
    if (to < 0)
        to = pick([&](const FocusCandidate& c) {
            return (!at.scroll || c.scroll != at.scroll) && (c.visible || !c.scroll);
        });
    return to;
}

std::vector<bool> FocusLayer::reachable(int from) const {
    std::vector<bool> seen(candidates.size(), false);
    if (from < 0 || from >= static_cast<int>(candidates.size())) return seen;
    std::vector<int> todo{from};
    // Marking on push rather than on pop queues a candidate at most once, so the search ends even
    // though neighbours lead back to each other.
    seen[static_cast<std::size_t>(from)] = true;
    while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        for (FocusDirection d :
             {FocusDirection::Up, FocusDirection::Down, FocusDirection::Left, FocusDirection::Right})
            if (const int to = neighbour(at, d); to >= 0 && !seen[static_cast<std::size_t>(to)]) {
                seen[static_cast<std::size_t>(to)] = true;
                todo.push_back(to);
            }
    }
    return seen;
}

FocusLayer FocusCandidates::gather() {
    FocusLayer layer;
    auto* ui = Engine::current().find<UiModule>();
    if (!ui) return layer;
    // Layout must be settled first, as the rects read below decide both what is covered and where
    // directions lead.
    ui->flushLayouts();
    std::vector<UiVisible> shown;
    ui->collect(shown);
    RenderModule& render = RenderModule::current();
    const Rect window{0, 0, static_cast<float>(render.screenWidth()),
                      static_cast<float>(render.screenHeight())};
    auto blocks = [&](const UiVisible& v) {
        const RectTransform* rt = v.graphic->rectTransform();
        if (!rt || !v.graphic->raycastTarget() || !v.graphic->isActiveAndEnabled()) return false;
        const Rect r = rt->worldRect();
        // One pixel of slack lets a dim that falls slightly short of the window count: on a 1920
        // wide window, 0.5 to 1919.5 still covers the width.
        return r.xMin() <= window.xMin() + 1 && r.yMin() <= window.yMin() + 1 &&
               r.xMax() >= window.xMax() - 1 && r.yMax() >= window.yMax() - 1;
    };
    std::vector<std::size_t> blockers;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (blocks(shown[i])) blockers.push_back(i);
    if (!blockers.empty()) layer.blocker = shown[blockers.back()].graphic->gameObject();
    std::unordered_set<const GameObject*> seen;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Graphic* g = shown[i].graphic;
        if (!g->raycastTarget() || !g->isActiveAndEnabled()) continue;
        // Hidden from the pointer by a blocker drawn later, unless it is inside that blocker.
        bool hidden = false;
        // Blockers are stored in drawing order, so going backwards visits those drawn after
        // graphic i. With popups over popups, the graphic must be inside each of these to stay
        // reachable.
        for (auto it = blockers.rbegin(); it != blockers.rend() && *it > i && !hidden; ++it)
            hidden = !isAncestor(shown[*it].graphic->transform(), g->transform());
        if (hidden || blocks(shown[i])) continue;
        GameObject* target = pressTarget(g->gameObject());
        // Several graphics can lead to one target, such as a button's background and its label;
        // the set keeps the target from being listed twice.
        if (!target || !seen.insert(target).second || FocusScope::keepsFocusOut(target)) continue;
        auto* rt = dynamic_cast<RectTransform*>(target->transform());
        const Rect rect = rt ? rt->worldRect() : g->rectTransform()->worldRect();
        if (rect.width < 1 || rect.height < 1) continue;
        // Judged by the centre alone, so a widget with a small part cut off by a mask still counts
        // as visible.
        const bool visible = inside(shown[i].clip, rect.center());
        ScrollRect* scroll = scrollOf(*target);
        // A masked widget outside any scroll area is dropped, because nothing could bring it into
        // view.
        if (!visible && !scroll) continue;
        layer.candidates.push_back({target, rect, visible, scroll});
    }
    return layer;
}

}  // namespace engine
