/*
 * Drives the object world one frame at a time and decides when objects wake, run and die. step()
 * brings clock, input and events up to date, then runs fixed steps, starts, updates, due timers
 * and late updates, and destroys queued objects near the end. Behaviours sit in a flat list whose
 * slots stay put while a pass runs: removal leaves a null hole that compact() closes later.
 * Constructing an engine makes it current and destroying it restores the one before, so engines
 * must nest.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
Engine* g_current = nullptr;  // the running engine; the static entry points read it
}

Engine::Engine() : previous_(g_current), scenes_(*this) {
    g_current = this;
    previousClock_ = TimeState::makeCurrent(&time_);
    previousInput_ = InputState::makeCurrent(&input_);
}

// Objects go first, while the scheduler, the modules and current() still work for their hooks and
// destructors. Only then is the previous engine put back.
Engine::~Engine() {
    scenes_.unloadAll();
    if (auto* p = scenes_.allScenes().empty() ? nullptr : &scenes_.persistentScene())
        for (GameObject* root : p->rootObjects()) destroyImmediate(root);
    scheduler_.clear();
    while (!modules_.empty()) modules_.pop_back();  // newest first: later modules use earlier ones
    moduleIndex_.clear();
    g_current = previous_;
    TimeState::makeCurrent(previousClock_);
    InputState::makeCurrent(previousInput_);
}

Engine& Engine::current() {
    if (!g_current) {
        Log::error("no engine is running");
        std::abort();
    }
    return *g_current;
}

bool Engine::hasCurrent() {
    return g_current != nullptr;
}

Engine* Engine::currentOrNull() {
    return g_current;
}

// The numbers are shared by all engines in the process, so one engine's index can have null gaps:
// if the first module it uses has slot 5, slots 0 to 4 stay null.
std::size_t Engine::nextModuleSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void Engine::registerBehaviour(Behaviour* b) {
    b->slot_ = behaviours_.size();
    behaviours_.push_back(b);
}

// Nulls the slot instead of erasing it, because a pass may be walking the list. The pointer
// comparison makes a second call harmless, and protects slot 0 from a behaviour that was never
// registered and still has the default slot_.
void Engine::unregisterBehaviour(Behaviour* b) {
    if (b->slot_ < behaviours_.size() && behaviours_[b->slot_] == b) {
        behaviours_[b->slot_] = nullptr;
        holes_ = true;
    }
}

std::size_t Engine::behaviourCount() const {
    return static_cast<std::size_t>(
        std::count_if(behaviours_.begin(), behaviours_.end(), [](auto* b) { return b; }));
}

void Engine::queueAwake(Component* c) {
    pendingAwake_.emplace_back(c);
}

// With two nested scopes the first call takes the depth from 2 to 1 and returns; the second
// reaches 0 and wakes the components. The list is moved out first, so an awake() that opens its
// own scope fills a fresh one. Components destroyed meanwhile come back as null refs.
void Engine::endDeferAwake() {
    if (deferAwake_ > 0 && --deferAwake_ > 0) return;
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto& ref : pending)
        if (Component* c = ref.get()) c->updateLiveState();
}

void Engine::setApplicationFocus(bool focused) {
    focusEvents_.push_back(focused);
}
void Engine::setApplicationPause(bool paused) {
    pauseEvents_.push_back(paused);
}

namespace {

// A behaviour that throws is logged and the frame goes on: one bad value must not stop the game.
template <typename F>
void guarded(const Component* c, const char* phase, F&& f) {
    try {
        f();
    } catch (const std::exception& ex) {
        Log::error("{}() of '{}' threw: {}", phase, c->name(), ex.what());
    } catch (...) {
        Log::error("{}() of '{}' threw a non-standard exception", phase, c->name());
    }
}

}  // namespace

template <typename F>
void Engine::forEachBehaviour(const char* phase, F&& f) {
    // What is added during the pass waits for the next one; destroyed behaviours leave holes.
    const std::size_t n = behaviours_.size();
    // Walks by index because a callback may add behaviours and reallocate the list. The state is
    // checked right before each call, so a behaviour disabled earlier in the pass is skipped.
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) guarded(b, phase, [&] { f(b); });
    }
}

// Both queues are emptied before any handler runs, so events raised by a handler wait for the next
// frame. Focus events all go out before pause events, whatever order they arrived in.
void Engine::dispatchApplicationEvents() {
    auto focus = std::move(focusEvents_);
    auto pause = std::move(pauseEvents_);
    focusEvents_.clear();
    pauseEvents_.clear();
    for (bool f : focus) {
        focused_ = f;
        forEachBehaviour("onApplicationFocus", [&](Behaviour* b) { b->onApplicationFocus(f); });
    }
    for (bool p : pause)
        forEachBehaviour("onApplicationPause", [&](Behaviour* b) { b->onApplicationPause(p); });
}

void Engine::quit() {
    if (quitRequested_) return;
    // Set before the handlers run, so one that calls quit() again does not start a second round.
    quitRequested_ = true;
    forEachBehaviour("onApplicationQuit", [](Behaviour* b) { b->onApplicationQuit(); });
}

// Turns frame time into whole fixed steps and carries the rest over: a delta of 0.05 with a step
// of 0.02 runs two steps and keeps 0.01. The lower bound on the step keeps a zero or negative
// setting from repeating without progress, and the 1e-9 absorbs rounding.
void Engine::runFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    const double fixedDt = std::max(1e-4f, time_.fixedDeltaTime);
    int guard = 0;  // never spiral: at most a handful of catch-up steps per frame
    while (fixedAccumulator_ + 1e-9 >= fixedDt && guard++ < 8) {
        fixedAccumulator_ -= fixedDt;
        time_.fixedTime += fixedDt;
        forEachBehaviour("fixedUpdate", [](Behaviour* b) {
            if (b->phases_ & Behaviour::kFixedUpdate) b->fixedUpdate();
        });
        scheduler_.runFixedStep();
    }
    // Drops the backlog after eight steps: a delta of 0.3 at 0.02 is worth 15 steps, of which 8
    // run and 0.14 is discarded, so fixedTime falls behind.
    if (guard >= 8) fixedAccumulator_ = 0;
}

// Collects first and calls afterwards, since start() may add behaviours to the list or destroy
// ones still waiting; the refs and the second check catch the latter. started_ is set before the
// call, so a start() that throws is not retried.
void Engine::runStarts() {
    std::vector<Ref<Behaviour>> due;
    for (Behaviour* b : behaviours_)
        if (b && !b->started_ && b->isActiveAndEnabled()) due.emplace_back(b);
    for (auto& ref : due) {
        Behaviour* b = ref.get();
        if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        guarded(b, "start", [b] { b->start(); });
    }
}

void Engine::step(double dt) {
    time_.advance(dt);
    // Must come before anything that can run user code, so that the scheduler already holds this
    // frame's time.
    scheduler_.setNow(time_.time, time_.unscaledTime);
    mainThread_.drain();
    input_.beginFrame();
    dispatchApplicationEvents();
    notifyModules(FramePhase::BeginFrame);
    runFixedSteps();
    runStarts();
    notifyModules(FramePhase::BeforeUpdate);
    forEachBehaviour("update", [](Behaviour* b) {
        if (b->phases_ & Behaviour::kUpdate) b->update();
    });
    scheduler_.runDue(time_.time, time_.unscaledTime);
    notifyModules(FramePhase::AfterScheduler);
    forEachBehaviour("lateUpdate", [](Behaviour* b) {
        if (b->phases_ & Behaviour::kLateUpdate) b->lateUpdate();
    });
    notifyModules(FramePhase::AfterLateUpdate);
    processDestroyQueue();
    scenes_.endOfFrame();
    // The second pass takes what the scene work queued, so compact() closes the holes of both.
    processDestroyQueue();
    compact();
    notifyModules(FramePhase::EndOfFrame);
}

// The size is read again each time round: a module created by another one's onFrame() is appended
// and hears this phase too.
void Engine::notifyModules(FramePhase phase) {
    for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->onFrame(phase);
}

// A delayed request is only noted with its due time (time 10 and delay 2 give 12), so the object
// can still be destroyed sooner. An immediate one marks the object, which keeps it from being
// queued twice and lets updateLiveState() treat it as inactive.
void Engine::destroy(Object* object, float delay) {
    if (!object || !object->alive()) return;
    if (delay > 0) {
        delayedDestroys_.emplace_back(time_.time + delay, Ref<Object>(object));
        return;
    }
    if (object->destroyQueued_) return;
    object->destroyQueued_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::processDestroyQueue() {
    for (auto& [due, ref] : delayedDestroys_)
        if (due <= time_.time && ref) destroy(ref.get());
    std::erase_if(delayedDestroys_, [&](auto& d) { return d.first <= time_.time || !d.second; });
    // onDestroy may destroy more; keep going until the queue is empty.
    for (int round = 0; !destroyQueue_.empty() && round < 64; ++round) {
        // Takes the queue as one batch; what the hooks add forms the next round. After 64 rounds
        // the remainder waits for the next call.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue)
            if (Object* o = ref.get()) destroyNow(o);
    }
}

void Engine::destroyImmediate(Object* object) {
    if (object && object->alive()) destroyNow(object);
}

namespace {
// Lists parents before their children, which is also the order the hooks run in.
void collect(GameObject* g, std::vector<GameObject*>& out) {
    out.push_back(g);
    for (int i = 0; i < g->transform()->childCount(); ++i)
        collect(g->transform()->getChild(i)->gameObject(), out);
}
}  // namespace

void Engine::destroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        std::vector<GameObject*> tree;
        collect(go, tree);
        // Hooks may destroy parts of this tree, so later passes go through refs and skip what has
        // gone.
        std::vector<Ref<GameObject>> cells(tree.begin(), tree.end());
        // Keeps updateLiveState() from enabling anything again while the hooks run.
        for (GameObject* g : tree) g->destroyQueued_ = true;
        // onDisable for everything, then onDestroy, then the memory goes.
        for (auto& cell : cells)
            if (GameObject* g = cell.get())
                for (std::size_t i = 0; i < g->components_.size(); ++i) {
                    Component* c = g->components_[i].get();
                    if (c->live_) {
                        // Cleared first, so that disabling the component again from its own hook
                        // does not call onDisable() twice.
                        c->live_ = false;
                        guarded(c, "onDisable", [c] { c->onDisable(); });
                    }
                }
        for (auto& cell : cells)
            if (GameObject* g = cell.get())
                for (std::size_t i = 0; i < g->components_.size(); ++i) {
                    Component* c = g->components_[i].get();
                    if (c->awoken_ && c->alive()) guarded(c, "onDestroy", [c] { c->onDestroy(); });
                    c->markDead();
                    if (auto* b = dynamic_cast<Behaviour*>(c)) unregisterBehaviour(b);
                }
        if (!cells.front()) return;  // destroyed from inside its own hooks
        for (auto& cell : cells)
            if (GameObject* g = cell.get()) {
                g->transform()->markDead();
                g->markDead();
            }
        // Takes ownership away from the parent or scene; dropping it frees the object with its
        // whole subtree.
        auto owned = go->transform()->detach();
        owned.reset();
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c) return;
    if (dynamic_cast<Transform*>(c)) {
        Log::error("a transform cannot be destroyed on its own; destroy its object");
        return;
    }
    if (c->live_) {
        c->live_ = false;
        c->onDisable();
    }
    if (c->awoken_ && c->alive()) c->onDestroy();
    c->markDead();
    if (auto* b = dynamic_cast<Behaviour*>(c)) unregisterBehaviour(b);
    // This frees the component, so nothing may touch c afterwards.
    if (c->gameObject_) c->gameObject_->removeComponent(c);
}

// Closes the holes in place, keeping creation order: three slots with a null in the middle become
// two, and the last behaviour's slot_ goes from 2 to 1. It must not run during a pass, which
// relies on fixed indices.
void Engine::compact() {
    if (!holes_) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < behaviours_.size(); ++r)
        if (Behaviour* b = behaviours_[r]) {
            b->slot_ = w;
            behaviours_[w++] = b;
        }
    behaviours_.resize(w);
    holes_ = false;
}

}  // namespace engine
