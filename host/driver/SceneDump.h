#pragma once
// The driver's `dump`: the program (name, version, edition), then every loaded scene (the persistent
// one last) as a JSON object tree with each object's name, active flags, layer, world position,
// components (type, enabled and the fields they describe) and children.
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace hueworks::host {

nlohmann::json dumpScenes(engine::Engine& engine);
nlohmann::json dumpObject(const engine::GameObject& object);

}  // namespace hueworks::host
