#pragma once
// A service the engine owns beside its core (tweens, UI events, physics, audio, preferences, ...).
// Modules are created on first use and hear the frame phases in the order they were created.
namespace engine {

enum class FramePhase {
    BeginFrame,      // after input and focus events, before fixed steps
    BeforeUpdate,    // after start(), before update(): the UI event system
    AfterScheduler,  // after delayed calls: tweens
    AfterLateUpdate,
    EndOfFrame,  // after destruction and scene switches
};

class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void onFrame(FramePhase /*phase*/) {}
};

}  // namespace engine
