/*
 * Decides what UI is drawn, in which order and under which clip. Components register themselves
 * here, and parts_ indexes them by object so that the tree walk needs no component lookups. Each
 * draw first settles dirty layouts, then walks every sorting root depth first into a flat list of
 * graphics with their clips, and lets each graphic populate the draw list. Frame phases size the
 * root canvases at the start and flush layouts again around the updates.
 */
#include "engine/ui/UiModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
constexpr int kUiDrawOrder = 100;  // after the world and any earlier overlay source

// No clip yet means b alone. Rectangles that do not meet give an empty one rather than a negative
// size: x ranges 0 to 10 and 20 to 30 give lo 20 and hi 10, and hi is raised to 20.
Rect intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    Vector2 lo{std::max(a->xMin(), b.xMin()), std::max(a->yMin(), b.yMin())};
    Vector2 hi{std::min(a->xMax(), b.xMax()), std::min(a->yMax(), b.yMax())};
    return Rect::minMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
}

// Where an object sits in the loaded hierarchy: scene, then sibling index at every level.
std::vector<int> hierarchyKey(const GameObject* go) {
    // Collected from the object up to its root, then the scene, and reversed so that comparison
    // starts at the scene. The third child of the second root in the first scene gets {0, 1, 2}; a
    // parent's key is a prefix of its child's and so sorts first.
    std::vector<int> key;
    for (const Transform* t = go->transform(); t; t = t->parent()) key.push_back(t->siblingIndex());
    const auto scenes = Engine::current().scenes().allScenes();
    auto at = std::find(scenes.begin(), scenes.end(), go->scene());
    key.push_back(static_cast<int>(at - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

int depthOf(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}
}  // namespace

UiModule::UiModule() {
    sourceId_ = RenderModule::current().addSource(kUiDrawOrder, [this](DrawList& out) { draw(out); });
}

UiModule::~UiModule() {
    // The module may be destroyed when the engine or the render module is already gone, and then
    // there is no source to remove.
    if (!Engine::hasCurrent()) return;
    if (auto* render = Engine::current().find<RenderModule>()) render->removeSource(sourceId_);
}

void UiModule::addCanvas(Canvas* canvas) {
    // Removing before adding keeps a canvas from being listed twice and drops dead references on
    // the way.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
    canvases_.push_back(canvas);
}

void UiModule::removeCanvas(Canvas* canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

std::vector<Canvas*> UiModule::sortingRoots() const {
    std::vector<Canvas*> roots;
    for (const auto& ref : canvases_)
        if (Canvas* c = ref.get(); c && c->isSortingRoot() && c->shownInHierarchy()) roots.push_back(c);
    if (roots.size() < 2) return roots;
    // Equal sorting orders draw in hierarchy order, so the later object is on top.
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (Canvas* c : roots) keyed.push_back({hierarchyKey(c->gameObject()), c});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second->sortingOrder() != b.second->sortingOrder())
            return a.second->sortingOrder() < b.second->sortingOrder();
        return a.first < b.first;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) roots[i] = keyed[i].second;
    return roots;
}

UiModule::Parts& UiModule::partsOf(const Component* c) {
    // Creates an empty record when the object has none, so this is for attaching; detach uses find
    // instead.
    return parts_[c->gameObject()];
}

void UiModule::attach(Graphic* g) {
    // The first graphic attached to an object holds the slot; another one is ignored until the
    // slot is freed. The other attach overloads do the same.
    if (auto& p = partsOf(g); !p.graphic) p.graphic = g;
}
void UiModule::attach(Canvas* c) {
    if (auto& p = partsOf(c); !p.canvas) p.canvas = c;
}
void UiModule::attach(Mask* m) {
    if (auto& p = partsOf(m); !p.mask) p.mask = m;
}
void UiModule::attach(RectMask* m) {
    if (auto& p = partsOf(m); !p.rectMask) p.rectMask = m;
}

void UiModule::detach(const Component* part) {
    auto it = parts_.find(part->gameObject());
    if (it == parts_.end()) return;
    Parts& p = it->second;
    // Clears a slot only if this very part holds it, so detaching an ignored duplicate leaves the
    // registered one in place.
    if (p.graphic == part) p.graphic = nullptr;
    if (p.canvas == part) p.canvas = nullptr;
    if (p.mask == part) p.mask = nullptr;
    if (p.rectMask == part) p.rectMask = nullptr;
    // An object without parts must leave the map, as the map is keyed by object and visit takes
    // its short path for objects not found.
    if (!p.graphic && !p.canvas && !p.mask && !p.rectMask) parts_.erase(it);
}

void UiModule::addLayout(LayoutGroup* group) {
    removeLayout(group);
    layouts_.push_back(group);
}

void UiModule::removeLayout(LayoutGroup* group) {
    std::erase_if(layouts_, [&](const Ref<LayoutGroup>& g) { return !g || g.get() == group; });
}

void UiModule::markLayoutDirty(LayoutGroup* group) {
    for (const auto& g : dirtyLayouts_)
        if (g.get() == group) return;
    dirtyLayouts_.push_back(group);
}

void UiModule::flushLayouts() {
    // Showing or hiding a child tells no one, so each group compares its children with the last layout.
    for (std::size_t i = 0; i < layouts_.size(); ++i)
        if (LayoutGroup* g = layouts_[i].get(); g && g->childrenChangedSinceLayout()) markLayoutDirty(g);
    // A layout may resize children that hold layouts of their own; those join the next pass.
    for (int pass = 0; pass < 8 && !dirtyLayouts_.empty(); ++pass) {
        // Taking the list first lets groups marked dirty during applyLayout collect in the emptied
        // member for the next pass. After eight passes whatever remains waits for the next flush,
        // so layouts that keep dirtying each other cannot hang the frame.
        auto due = std::move(dirtyLayouts_);
        dirtyLayouts_.clear();
        std::vector<std::pair<int, LayoutGroup*>> ordered;
        for (auto& ref : due)
            if (LayoutGroup* g = ref.get()) ordered.push_back({depthOf(g->transform()), g});
        // Shallower groups run first, since a parent's layout can change the size its children lay
        // out in.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [depth, g] : ordered) {
            Ref<LayoutGroup> alive(g);
            if (alive && g->isActiveAndEnabled()) g->applyLayout();
        }
    }
}

void UiModule::visit(GameObject* go, const GameObject* root, std::optional<Rect> clip,
                     std::vector<UiVisible>& out) const {
    // An inactive object hides its whole subtree.
    if (!go->activeInHierarchy()) return;
    auto found = parts_.find(go);
    if (found == parts_.end()) {
        Transform* t = go->transform();
        for (int i = 0; i < t->childCount(); ++i) visit(t->getChild(i)->gameObject(), root, clip, out);
        return;
    }
    const Parts& p = found->second;
    Canvas* canvas = p.canvas;
    Graphic* graphic = p.graphic;
    Mask* mask = p.mask;
    RectMask* rectMask = p.rectMask;
    // A disabled nested canvas hides its subtree, and one that overrides sorting is left out of
    // this root's walk. The root itself is exempt, or an overriding canvas would skip its own
    // contents.
    if (canvas && go != root && (!canvas->enabled() || canvas->overrideSorting())) return;
    const bool masking = (mask && mask->enabled()) || (rectMask && rectMask->enabled());
    // Added before the children, so they draw on top, and with the clip from above, so a mask does
    // not clip its own graphic.
    if (graphic && graphic->enabled() && !(mask && mask->enabled() && !mask->showMaskGraphic()))
        out.push_back({graphic, clip});
    // Narrows the local copy of the clip, so only descendants are affected and siblings keep the
    // wider one. Nested masks intersect.
    if (masking)
        if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) clip = intersect(clip, rt->worldRect());
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) visit(t->getChild(i)->gameObject(), root, clip, out);
}

void UiModule::collect(std::vector<UiVisible>& out) const {
    out.clear();
    // Each root starts without a clip, so masks above a canvas with its own sorting do not cut it.
    for (Canvas* c : sortingRoots()) visit(c->gameObject(), c->gameObject(), std::nullopt, out);
}

void UiModule::draw(DrawList& out) {
    // Layouts must settle before collecting, because the clips are computed from world rectangles
    // at that point.
    flushLayouts();
    collect(scratch_);
    for (const UiVisible& v : scratch_) v.graphic->populate(out, v.clip);
}

void UiModule::onFrame(FramePhase phase) {
    switch (phase) {
        case FramePhase::BeginFrame:
            // Root canvases take the screen size before this frame's layouts run, so those work
            // with current dimensions.
            for (const auto& ref : canvases_)
                if (Canvas* c = ref.get(); c && c->isRootCanvas()) c->syncToScreen();
            break;
        case FramePhase::BeforeUpdate:
        case FramePhase::AfterLateUpdate:
        case FramePhase::EndOfFrame:
            flushLayouts();
            break;
        default:
            break;
    }
}

}  // namespace engine
