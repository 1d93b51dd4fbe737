#pragma once
// The engine: owns time, the scheduler, input, scenes, prefabs, layers and every module, and runs
// one frame per step(). Static entry points (Time::, Input::, GameObject::find, ...) use the
// current engine, so each test builds its own and nothing leaks between tests.
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Layers.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/input/InputState.h"
#include "engine/time/MainThreadQueue.h"
#include "engine/time/Time.h"

namespace engine {

class Object;
class Behaviour;
class Component;
class GameObject;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();
    // The running engine, or nullptr when none runs.
    static Engine* currentOrNull();

    TimeState& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    InputState& input() { return input_; }
    SceneManager& scenes() { return scenes_; }
    PrefabRegistry& prefabs() { return prefabs_; }
    LayerTable& layers() { return layers_; }

    // The module of type T, created on first use.
    template <typename T>
    T& get() {
        if (auto* m = find<T>()) return *m;
        return set<T>(std::make_unique<T>());
    }
    template <typename T>
    T* find() {
        const std::size_t slot = moduleSlot<T>();
        return slot < moduleIndex_.size() ? static_cast<T*>(moduleIndex_[slot]) : nullptr;
    }
    template <typename T>
    T& set(std::unique_ptr<T> module) {
        T* raw = module.get();
        const std::size_t slot = moduleSlot<T>();
        if (slot >= moduleIndex_.size()) moduleIndex_.resize(slot + 1, nullptr);
        if (EngineModule* old = moduleIndex_[slot]) {
            for (auto& m : modules_)
                if (m.get() == old) m = std::move(module);
        } else {
            modules_.push_back(std::move(module));
        }
        moduleIndex_[slot] = raw;
        return *raw;
    }

    // Runs one frame of dt seconds of real time.
    void step(double dt);
    // Application events, delivered at the start of the next frame.
    void setApplicationFocus(bool focused);
    void setApplicationPause(bool paused);
    bool applicationFocused() const { return focused_; }
    // Calls onApplicationQuit on every behaviour once; the host then stops.
    void quit();
    bool quitRequested() const { return quitRequested_; }

    // Object lifetime (Object::destroy and friends forward here).
    void destroy(Object* object, float delay = 0);
    void destroyImmediate(Object* object);
    // Components added inside this scope awake together when the outermost scope ends.
    void beginDeferAwake() { ++deferAwake_; }
    void endDeferAwake();

    // Behaviour bookkeeping (used by Behaviour and GameObject).
    void registerBehaviour(Behaviour* b);
    void unregisterBehaviour(Behaviour* b);
    void queueAwake(Component* c);
    bool awakeDeferred() const { return deferAwake_ > 0; }
    std::size_t behaviourCount() const;

private:
    void dispatchApplicationEvents();
    void runStarts();
    template <typename F>
    void forEachBehaviour(const char* phase, F&& f);
    void runFixedSteps();
    void processDestroyQueue();
    void destroyNow(Object* object);
    void compact();
    void notifyModules(FramePhase phase);

    TimeState time_;
    TimeState* previousClock_ = nullptr;  // the clock and input of the engine this one runs inside
    Scheduler scheduler_;
    MainThreadQueue mainThread_;
    InputState input_;
    InputState* previousInput_ = nullptr;
    PrefabRegistry prefabs_;
    LayerTable layers_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    // A small per-type number indexes the modules, so a lookup is one array read.
    static std::size_t nextModuleSlot();
    template <typename T>
    static std::size_t moduleSlot() {
        static const std::size_t slot = nextModuleSlot();
        return slot;
    }
    std::vector<EngineModule*> moduleIndex_;
    std::vector<Behaviour*> behaviours_;  // creation order; destroyed ones leave null holes
    bool holes_ = false;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::pair<double, Ref<Object>>> delayedDestroys_;
    std::vector<Ref<Component>> pendingAwake_;
    int deferAwake_ = 0;
    double fixedAccumulator_ = 0;
    std::vector<bool> focusEvents_, pauseEvents_;
    bool focused_ = true;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
    SceneManager scenes_;  // last: its scenes die before the services their objects use
};

}  // namespace engine
