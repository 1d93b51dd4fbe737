#pragma once
// A label counting down whole seconds from `from` to `to`, calling back once at the end.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class TextMesh;
}  // namespace engine

namespace TamberCommon {

class TextCountDown : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textTarget;
    engine::Ref<engine::TextMesh> textMeshTarget;
    std::function<void()> actionFinish;
    float time = 0;
    float from = 0;
    float to = 0;
    bool running = false;

    void StartCountDown(float fromValue, float toValue, std::function<void()> finish);
    // Writes the count, truncated to an integer, to each label that exists.
    void Display();

protected:
    void update() override;
};

}  // namespace TamberCommon
