#include "engine/render/RenderModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/io/ScreenInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldDrawable.h"
#include "engine/render/WorldView.h"

namespace engine {

namespace {
// The last answer of current(): object creation asks for the module once per component, and the
// engine's type-keyed lookup is the dearer part of that. Cleared when the module dies.
thread_local struct {
    Engine* engine = nullptr;
    RenderModule* module = nullptr;
} t_current;
}  // namespace

RenderModule::RenderModule()
    : fonts_(std::make_unique<EstimatedFontMetrics>()), renderer_(std::make_unique<NullRenderer>()) {
    syncScreen();
}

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
    drawables_.clear();
    spatial_.clear();
}

RenderModule& RenderModule::current() {
    Engine& engine = Engine::current();
    if (t_current.engine == &engine && t_current.module) return *t_current.module;
    RenderModule& module = engine.get<RenderModule>();
    t_current = {&engine, &module};
    return module;
}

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
    if (Engine::hasCurrent()) {
        ScreenInfo& screen = Engine::current().get<ScreenInfo>();
        screen.width = width;
        screen.height = height;
    }
}

void RenderModule::setFontMetrics(std::unique_ptr<FontMetrics> metrics) {
    fonts_ = metrics ? std::move(metrics) : std::make_unique<EstimatedFontMetrics>();
    spatial_.invalidate();  // world text measures with these
}

void RenderModule::setRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void RenderModule::addDrawable(WorldDrawable* drawable) {
    if (drawable->owner_) return;
    drawable->owner_ = this;
    drawables_.add(drawable);
    spatial_.add(drawable);
}

void RenderModule::removeDrawable(WorldDrawable* drawable) {
    if (drawable->owner_ != this) return;
    drawables_.remove(drawable);
    spatial_.remove(drawable);
    drawable->owner_ = nullptr;
}

void RenderModule::refileDrawable(WorldDrawable* drawable) {
    if (drawable->owner_ == this) drawables_.refile(drawable);
}

void RenderModule::drawableBoundsChanged(WorldDrawable* drawable) {
    if (drawable->owner_ == this) spatial_.changed(drawable);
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

void RenderModule::buildWorld(DrawList& out, const Camera& camera) {
    const std::size_t first = out.size();
    drawWorld(out, camera);
    if (camera.hasViewport()) out.clipFrom(first, camera.pixelRect());
}

void RenderModule::drawWorld(DrawList& out, const Camera& camera) {
    WorldView view = WorldView::of(camera);
    view.fonts = fonts_.get();
    candidates_.clear();
    if (!spatialCulling_ || !spatial_.query(view.worldRect, candidates_, drawables_)) {
        drawables_.forEach([&](const WorldDrawable* d) { d->draw(out, view); });
        return;
    }
    std::sort(candidates_.begin(), candidates_.end(), [](const WorldDrawable* a, const WorldDrawable* b) {
        if (a->layerOrder_ != b->layerOrder_) return a->layerOrder_ < b->layerOrder_;
        return a->drawCreationOrder() < b->drawCreationOrder();
    });
    for (const WorldDrawable* d : candidates_) d->draw(out, view);
}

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
    for (const Source& s : pass) {
        bool stillThere =
            std::any_of(sources_.begin(), sources_.end(), [&](const Source& x) { return x.id == s.id; });
        if (stillThere && s.fn) s.fn(out);
    }
}

void RenderModule::render() {
    buildFrame(frame_);
    renderer_->draw(frame_);
}

}  // namespace engine
