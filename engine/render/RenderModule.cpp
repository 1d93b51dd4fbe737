/*
 * Keeps the registries that make up a frame (drawables filed in groups, cameras, extra sources)
 * and turns them into a DrawList for the renderer. A frame runs from render() through buildFrame()
 * and buildWorldFrame() to drawWorld(), which gathers one sorted run per shown group and merges
 * the runs, after which the sources append their items. A drawable's owner_ ties it to the one
 * group that holds it, and adding, removing and refiling all go by that pointer. The screen size
 * is shared with ScreenInfo and read again before the world is built.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/io/ScreenInfo.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldDrawable.h"
#include "engine/render/WorldView.h"

namespace engine {

namespace {
// The last answer of current(): object creation asks for the module once per component, and the
// engine's type-keyed lookup is the dearer part of that. Cleared when the module dies.
thread_local struct {
    // The cached module counts only while this engine is the current one, so switching engines on
    // a thread leads to a fresh lookup.
    Engine* engine = nullptr;
    RenderModule* module = nullptr;
} t_current;
}  // namespace

// The first group has no root and must exist before any drawable registers, as groupFor() falls
// back to it. The default metrics and renderer keep both pointers non-null for the accessors that
// dereference them.
RenderModule::RenderModule()
    : fonts_(std::make_unique<EstimatedFontMetrics>()), renderer_(std::make_unique<NullRenderer>()) {
    groups_.push_back(std::make_unique<DrawGroup>(*this, nullptr));
    syncScreen();
}

// A width or height of zero or less on the Screen leaves the last good size in place.
void RenderModule::syncScreen() {
    if (!Engine::hasCurrent()) return;
    const ScreenInfo& screen = Engine::current().get<ScreenInfo>();
    if (screen.width > 0 && screen.height > 0) width_ = screen.width, height_ = screen.height;
}

void RenderModule::onFrame(FramePhase phase) {
    if (phase == FramePhase::BeginFrame) syncScreen();
}

RenderModule::~RenderModule() {
    if (t_current.module == this) t_current = {};
    // Anything still registered outlives us: make sure it does not call back.
    for (auto& g : groups_) {
        g->order.clear();
        g->spatial.clear();
    }
}

RenderModule& RenderModule::current() {
    Engine& engine = Engine::current();
    if (t_current.engine == &engine && t_current.module) return *t_current.module;
    RenderModule& module = engine.get<RenderModule>();
    t_current = {&engine, &module};
    return module;
}

// Sources stay sorted by order. With orders 0, 5, 5, 10, a new 5 goes in just before the 10, after
// its equals. Ids count up and are not handed out again on removal, which lets buildFrame()
// recognise a removed source by its id.
int RenderModule::addSource(int order, std::function<void(DrawList&)> source) {
    int id = nextSourceId_++;
    auto at = std::upper_bound(sources_.begin(), sources_.end(), order,
                               [](int o, const Source& s) { return o < s.order; });
    sources_.insert(at, Source{id, order, std::move(source)});
    return id;
}

void RenderModule::removeSource(int id) {
    std::erase_if(sources_, [id](const Source& s) { return s.id == id; });
}

void RenderModule::setScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::warning("screen size {}x{} ignored (must be positive)", width, height);
        return;
    }
    width_ = width;
    height_ = height;
    // The Screen must get the size too, or the next syncScreen() would put its old one back.
    if (Engine::hasCurrent()) {
        ScreenInfo& screen = Engine::current().get<ScreenInfo>();
        screen.width = width;
        screen.height = height;
    }
}

void RenderModule::setFontMetrics(std::unique_ptr<FontMetrics> metrics) {
    fonts_ = metrics ? std::move(metrics) : std::make_unique<EstimatedFontMetrics>();
    for (auto& g : groups_) g->spatial.invalidate();  // world text measures with these
}

void RenderModule::setRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

// The search starts at 1 because the module's own group has no root to match.
DrawGroup* RenderModule::findGroup(const Transform* root) const {
    for (std::size_t i = 1; i < groups_.size(); ++i)
        if (groups_[i]->rootedAt(root)) return groups_[i].get();
    return nullptr;
}

// Walks from the drawable's transform up through its parents, so the nearest rooted group wins:
// with groups at A and at its child B, a drawable below B belongs to B. With only the module's own
// group the walk is skipped.
DrawGroup& RenderModule::groupFor(const WorldDrawable* drawable) {
    if (groups_.size() > 1)
        for (const Transform* t = drawable->drawTransform(); t; t = t->parent())
            if (DrawGroup* g = findGroup(t)) return *g;
    return *groups_.front();
}

void RenderModule::addDrawable(WorldDrawable* drawable) {
    // A set owner_ means the drawable is already registered, so adding it twice changes nothing.
    if (drawable->owner_) return;
    DrawGroup& group = groupFor(drawable);
    drawable->owner_ = &group;
    group.order.add(drawable);
    group.spatial.add(drawable);
}

void RenderModule::removeDrawable(WorldDrawable* drawable) {
    DrawGroup* group = drawable->owner_;
    if (!group || &group->module() != this) return;
    group->order.remove(drawable);
    group->spatial.remove(drawable);
    drawable->owner_ = nullptr;
}

// The drawable stays in its present group here; choosing the group anew takes removeDrawable()
// followed by addDrawable().
void RenderModule::refileDrawable(WorldDrawable* drawable) {
    if (DrawGroup* group = drawable->owner_; group && &group->module() == this) group->order.refile(drawable);
}

void RenderModule::drawableBoundsChanged(WorldDrawable* drawable) {
    if (DrawGroup* group = drawable->owner_; group && &group->module() == this)
        group->spatial.changed(drawable);
}

std::size_t RenderModule::drawableCount() const {
    std::size_t n = 0;
    for (const auto& g : groups_) n += g->order.size();
    return n;
}

void RenderModule::setDrawGroupHidden(Transform* root, bool hidden) {
    if (!root) return;
    DrawGroup* group = findGroup(root);
    if (!group) {
        // The group has to be in the list before the drawables are checked, since groupFor() finds
        // it there.
        groups_.push_back(std::make_unique<DrawGroup>(*this, root));
        group = groups_.back().get();
        // Drawables already under root move into the new group; only a group whose root lies above
        // it (or the module's own) can hold any.
        std::vector<WorldDrawable*> moving;
        for (std::size_t i = 0; i + 1 < groups_.size(); ++i) {
            const Transform* above = groups_[i]->root();
            if (groups_[i]->hasRoot() && (!above || !root->isChildOf(above))) continue;
            groups_[i]->order.forEach([&](WorldDrawable* d) {
                if (&groupFor(d) == group) moving.push_back(d);
            });
        }
        // Moved only after the walk, because removeDrawable() edits the order that forEach() is
        // going through.
        for (WorldDrawable* d : moving) {
            removeDrawable(d);
            addDrawable(d);
        }
    }
    group->hidden = hidden;
}

bool RenderModule::drawGroupHidden(const Transform* root) const {
    const DrawGroup* group = root ? findGroup(root) : nullptr;
    return group && group->hidden;
}

void RenderModule::removeDrawGroup(const Transform* root) {
    DrawGroup* group = root ? findGroup(root) : nullptr;
    if (!group) return;
    std::vector<WorldDrawable*> members;
    group->order.forEach([&](WorldDrawable* d) { members.push_back(d); });
    for (WorldDrawable* d : members) removeDrawable(d);
    // The group must be gone before its members are added again, or groupFor() would choose it
    // once more. They then land in the nearest remaining group above them, or in the module's own.
    std::erase_if(groups_, [&](const auto& g) { return g.get() == group; });
    for (WorldDrawable* d : members) addDrawable(d);
}

// A group whose root died is empty (its drawables went with it); it is dropped between frames.
void RenderModule::dropDeadGroups() {
    // A group that still holds drawables is kept even with a dead root, because their owner_
    // points at it.
    std::erase_if(groups_, [](const auto& g) { return g->hasRoot() && !g->root() && g->order.size() == 0; });
}

void RenderModule::addCamera(Camera* camera) {
    if (std::find(cameras_.begin(), cameras_.end(), camera) != cameras_.end()) return;
    auto at =
        std::lower_bound(cameras_.begin(), cameras_.end(), camera,
                         [](const Camera* a, const Camera* b) { return a->instanceId() < b->instanceId(); });
    cameras_.insert(at, camera);
}

void RenderModule::removeCamera(Camera* camera) {
    std::erase(cameras_, camera);
}

// Fills out with the group's drawables sorted by layer order, then creation. When culling is off
// or the spatial query returns false, it takes the whole group, which forEach() gives in drawing
// order.
void RenderModule::gather(DrawGroup& group, const Rect& view, std::vector<WorldDrawable*>& out) {
    out.clear();
    if (spatialCulling_ && group.spatial.query(view, out, group.order)) {
        // Sorted on keys read once, not through a virtual call per comparison.
        keyed_.clear();
        for (WorldDrawable* d : out) keyed_.push_back({d->layerOrder_, d->drawCreationOrder(), d});
        std::sort(keyed_.begin(), keyed_.end(), [](const Keyed& a, const Keyed& b) {
            return a.order != b.order ? a.order < b.order : a.creation < b.creation;
        });
        for (std::size_t i = 0; i < keyed_.size(); ++i) out[i] = keyed_[i].drawable;
        return;
    }
    // Cleared again in case the failed query had already added something.
    out.clear();
    group.order.forEach([&](WorldDrawable* d) { out.push_back(d); });
}

void RenderModule::buildWorld(DrawList& out, const Camera& camera) {
    // Marks where this camera's items begin, so that the viewport clip leaves earlier ones alone.
    const std::size_t first = out.size();
    drawWorld(out, camera);
    if (camera.hasViewport()) out.clipFrom(first, camera.pixelRect());
}

void RenderModule::drawWorld(DrawList& out, const Camera& camera) {
    WorldView view = WorldView::of(camera);
    view.fonts = fonts_.get();
    dropDeadGroups();
    std::size_t shown = 0;
    for (auto& g : groups_)
        if (!g->hidden) {
            // The list of runs grows but does not shrink, so its buffers are reused. Entries from
            // shown onwards may hold pointers from an earlier frame and must not be read.
            if (runs_.size() <= shown) runs_.emplace_back();
            gather(*g, view.worldRect, runs_[shown++]);
        }
    if (shown == 1) {
        for (const WorldDrawable* d : runs_[0]) d->draw(out, view);
        return;
    }
    // Each run is in drawing order; several are merged (there are a few groups at most).
    std::vector<std::size_t> at(shown, 0);
    // Each round draws the smallest head among the runs: layer orders {0, 5} and {3} come out as
    // 0, 3, 5. With every group hidden there is no head and the loop ends at once.
    while (true) {
        const WorldDrawable* next = nullptr;
        std::size_t from = 0;
        for (std::size_t r = 0; r < shown; ++r) {
            if (at[r] == runs_[r].size()) continue;
            const WorldDrawable* d = runs_[r][at[r]];
            if (!next || d->layerOrder_ < next->layerOrder_ ||
                (d->layerOrder_ == next->layerOrder_ && d->drawCreationOrder() < next->drawCreationOrder()))
                next = d, from = r;
        }
        if (!next) break;
        ++at[from];
        next->draw(out, view);
    }
}

// Without a main camera the list gets the screen size but no world items.
void RenderModule::buildWorldFrame(DrawList& out) {
    out.clear();
    syncScreen();
    out.screenWidth = width_;
    out.screenHeight = height_;
    if (Camera* camera = Camera::main()) {
        out.background = camera->backgroundColor;
        buildWorld(out, *camera);
    }
}

void RenderModule::buildFrame(DrawList& out) {
    buildWorldFrame(out);
    // A source may add or remove sources while it runs: walk a copy, skipping the removed.
    std::vector<Source> pass = sources_;
    // A source added during the pass first runs in the next frame. The copy also keeps a callable
    // alive while it removes its own source.
    for (const Source& s : pass) {
        bool stillThere =
            std::any_of(sources_.begin(), sources_.end(), [&](const Source& x) { return x.id == s.id; });
        if (stillThere && s.fn) s.fn(out);
    }
}

void RenderModule::render() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    buildFrame(frame_);
    const auto built = Clock::now();
    renderer_->draw(frame_);
    // A build of 2 ms and a draw of 5 ms are stored as {0.002, 0.005}.
    times_ = {std::chrono::duration<double>(built - start).count(),
              std::chrono::duration<double>(Clock::now() - built).count()};
}

}  // namespace engine
