#pragma once
// The program's scenes, registered once at start-up by the host; defined beside the scene builders.
namespace engine {
class Engine;
}

namespace hueworks {

// Registers every scene (name, build index, builder) with engine.scenes(). Build index 0 is the
// scene the program opens when no --scene is given.
void registerScenes(engine::Engine& engine);
// What runs once before the first scene loads (the packaged deployment configuration); the
// assets folder must be set.
void startUp(engine::Engine& engine);

}  // namespace hueworks
