#pragma once
// The program's scenes. The game's scene builders define registerScenes; until they do, a weak
// default registers the demo scenes only.
namespace engine {
class Engine;
}

namespace hueworks {

// Registers every scene (name, build index, builder) with engine.scenes(). Build index 0 is the
// scene the program opens when no --scene is given.
void registerScenes(engine::Engine& engine);

}  // namespace hueworks
