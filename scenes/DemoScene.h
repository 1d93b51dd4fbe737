#pragma once
// A small demo: a title screen whose Return key or tap opens a second scene, standing in until the
// game's own scenes exist (and kept as a fixture for the host's tests).
namespace engine {
class Scene;
}

namespace hueworks {

void buildDemoScene(engine::Scene& scene);      // "Demo", build index 0
void buildDemoPlayScene(engine::Scene& scene);  // "DemoPlay", build index 1

}  // namespace hueworks
