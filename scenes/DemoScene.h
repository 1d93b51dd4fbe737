#pragma once
// A small demo: a title screen whose Return key or tap opens a second scene; a fixture for the
// host's tests.
namespace engine {
class Scene;
}

namespace hueworks {

void buildDemoScene(engine::Scene& scene);      // "Demo"
void buildDemoPlayScene(engine::Scene& scene);  // "DemoPlay"

}  // namespace hueworks
