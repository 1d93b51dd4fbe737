/*
 * Checks the UI as it stands on screen and returns one line of text per layout problem. It first
 * gathers the graphics the UiModule shows, cut to their masks and without those a full-window
 * blocker hides. It then goes through them in the order collected, comparing each pressable one
 * with the window and with the graphics after it, and testing text against its box and everything
 * against the area to keep clear. The pair checks and the blocker test rely on later entries being
 * drawn on top.
 */
#include "engine/ui/LayoutAudit.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace engine {
namespace {

struct Seen {
    const Graphic* graphic;
    Rect rect;  // on screen, inside its masks
    bool interactive;
    bool blocker;  // covers the whole window and takes the pointer
};

// Rectangles that don't meet give a zero size, not a negative one: spans 0 to 10 and 20 to 30 give
// lo 20 and hi 10, and hi is raised to 20.
Rect overlap(const Rect& a, const Rect& b) {
    Vector2 lo{std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin())};
    Vector2 hi{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
    return Rect::minMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
}

// The shared part must exceed the tolerance both ways, so rectangles that merely touch don't meet
// even at tolerance 0.
bool meets(const Rect& a, const Rect& b, float tolerance) {
    Rect o = overlap(a, b);
    return o.width > tolerance && o.height > tolerance;
}

bool takesPresses(const GameObject& go) {
    for (const auto& c : go.components()) {
        if (!c || !c->isActiveAndEnabled()) continue;
        if (dynamic_cast<const IPointerDownHandler*>(c.get()) ||
            dynamic_cast<const IPointerClickHandler*>(c.get()))
            return true;
    }
    return false;
}

// The walk starts at the parent, so a transform is not its own ancestor.
bool isAncestor(const Transform* a, const Transform* of) {
    for (const Transform* t = of ? of->parent() : nullptr; t; t = t->parent())
        if (t == a) return true;
    return false;
}

// A control and the graphics inside it overlap by design, so such pairs are left out of the pair
// checks.
bool related(const Graphic* a, const Graphic* b) {
    return isAncestor(a->transform(), b->transform()) || isAncestor(b->transform(), a->transform());
}

std::string pathOf(const Graphic* g) {
    std::string path = g->gameObject()->name();
    for (const Transform* t = g->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

std::string show(const Rect& r) {
    return fmt::format("({:.0f}, {:.0f}, {:.0f} x {:.0f})", r.x, r.y, r.width, r.height);
}

std::vector<Seen> seenGraphics(const Rect& window, float tolerance) {
    std::vector<UiVisible> visible;
    Engine::current().get<UiModule>().collect(visible);
    std::vector<Seen> seen;
    for (const UiVisible& v : visible) {
        RectTransform* rt = v.graphic->rectTransform();
        if (!rt) continue;
        Rect r = v.clip ? overlap(rt->worldRect(), *v.clip) : rt->worldRect();
        if (r.width <= tolerance || r.height <= tolerance) continue;  // masked away
        const bool interactive = takesPresses(*v.graphic->gameObject());
        // Each edge may fall short of the window's by the tolerance. A blocker is never marked
        // interactive, even if it handles clicks, so a full-window backdrop isn't reported as a
        // control overlapping others.
        const bool blocker = v.graphic->raycastTarget() && r.xMin() <= window.xMin() + tolerance &&
                             r.yMin() <= window.yMin() + tolerance && r.xMax() >= window.xMax() - tolerance &&
                             r.yMax() >= window.yMax() - tolerance;
        seen.push_back({v.graphic, r, interactive && !blocker, blocker});
    }
    // Drop what a blocker drawn later hides from the pointer (its own children stay).
    std::vector<Seen> reachable;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        bool hidden = false;
        for (std::size_t j = i + 1; j < seen.size() && !hidden; ++j)
            hidden =
                seen[j].blocker && !isAncestor(seen[j].graphic->transform(), seen[i].graphic->transform());
        if (!hidden) reachable.push_back(seen[i]);
    }
    return reachable;
}

}  // namespace

std::vector<std::string> LayoutAudit::check(const LayoutAuditOptions& options) {
    RenderModule& render = RenderModule::current();
    const Rect window{0, 0, static_cast<float>(render.screenWidth()),
                      static_cast<float>(render.screenHeight())};
    const float tol = options.tolerance;
    const std::vector<Seen> seen = seenGraphics(window, tol);
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Seen& a = seen[i];
        // At most one of these two is reported: no shared area with the window at all, or an edge
        // past it by more than the tolerance.
        if (a.interactive && !meets(a.rect, window, 0)) {
            problems.push_back(fmt::format("'{}' {} is outside the window", pathOf(a.graphic), show(a.rect)));
        } else if (a.interactive &&
                   (a.rect.xMin() < -tol || a.rect.yMin() < -tol || a.rect.xMax() > window.xMax() + tol ||
                    a.rect.yMax() > window.yMax() + tol)) {
            problems.push_back(fmt::format("'{}' {} leaves the window {:.0f}x{:.0f}", pathOf(a.graphic),
                                           show(a.rect), window.width, window.height));
        }
        bool covered = false;
        // Starting after i looks at each pair once, with b the one drawn over a. Every overlapping
        // control is reported, but only the first cover over the centre.
        for (std::size_t j = i + 1; a.interactive && j < seen.size(); ++j) {
            const Seen& b = seen[j];
            if (related(a.graphic, b.graphic)) continue;
            if (b.interactive && meets(a.rect, b.rect, tol))
                problems.push_back(fmt::format("'{}' {} overlaps '{}' {}", pathOf(a.graphic), show(a.rect),
                                               pathOf(b.graphic), show(b.rect)));
            // A press at its centre would reach what is drawn over it (a banner, a panel).
            if (!covered && !b.interactive && b.graphic->raycastTarget() &&
                b.rect.contains(a.rect.center())) {
                covered = true;
                problems.push_back(fmt::format("'{}' {} is under '{}' {} at its centre", pathOf(a.graphic),
                                               show(a.rect), pathOf(b.graphic), show(b.rect)));
            }
        }
        // The text is measured against its whole rectangle, not the masked a.rect, so text partly
        // scrolled out of a mask isn't taken for text that doesn't fit. With a tolerance of 1, a
        // 100 wide box accepts 101.
        if (auto* text = dynamic_cast<const Text*>(a.graphic); text && text->drawColor().a > 0.01f) {
            Vector2 need = text->shownPixelExtent();
            Rect box = text->rectTransform()->worldRect();
            if (need.x > box.width + tol || need.y > box.height + tol)
                problems.push_back(fmt::format(
                    "'{}' text \"{}\" needs {:.0f} x {:.0f} in a {:.0f} x {:.0f} box", pathOf(a.graphic),
                    text->displayedText(), need.x, need.y, box.width, box.height));
        }
        // A listed name exempts the object that bears it and everything below it, so naming a
        // panel covers its contents too.
        bool mayCover = false;
        for (const Transform* t = a.graphic->transform(); t && !mayCover; t = t->parent())
            mayCover = std::find(options.mayCover.begin(), options.mayCover.end(), t->gameObject()->name()) !=
                       options.mayCover.end();
        // Blockers are exempt because they span the window and would always meet this area; nearly
        // transparent graphics are exempt because they hide nothing visible.
        if (options.keepClear && !a.blocker && !mayCover && a.graphic->drawColor().a > 0.01f &&
            meets(a.rect, *options.keepClear, tol))
            problems.push_back(fmt::format("'{}' {} covers the kept-clear {}", pathOf(a.graphic),
                                           show(a.rect), show(*options.keepClear)));
    }
    return problems;
}

}  // namespace engine
