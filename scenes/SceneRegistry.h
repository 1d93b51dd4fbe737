#pragma once
// The program's scenes. The game's scene builders define registerScenes; until they do, a weak
// default (scenes/DemoScene.cpp) registers the demo scenes only. Static libraries: the linker takes
// the first archive member that defines the symbol, weak or not, so the game's definition wins
// only when its file is linked anyway (or the game library is linked whole).
namespace engine {
class Engine;
}

namespace hueworks {

// Registers every scene (name, build index, builder) with engine.scenes(). Build index 0 is the
// scene the program opens when no --scene is given.
void registerScenes(engine::Engine& engine);

}  // namespace hueworks
