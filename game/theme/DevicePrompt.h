#pragma once
// Words that follow the device the player uses. A text's words may hold alternatives in braces,
// "{pointer and keys|gamepad}": the first while the mouse, a finger or the keys are in use, the second
// (with the gamepad's button names: A, B, X, Y, LB, RB) while a gamepad is. Put on any text with
// DevicePrompt::bind; the text changes as soon as the player changes device.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace hueworks {

class DevicePrompt : public engine::Behaviour {
public:
    // The words with each "{a|b}" resolved; an unclosed brace or a missing "|" is kept as it is.
    static std::string resolve(std::string_view words, bool gamepad);
    // Shows the words on the text now and keeps them following the device (new words replace a bound
    // text's old ones); returns the text.
    static engine::Text* bind(engine::Text* text, std::string words);

    void describe(nlohmann::json& out) const override;

protected:
    void update() override;

private:
    void show(bool gamepad);
    engine::Ref<engine::Text> text_;
    std::string words_;
    bool gamepad_ = false;
};

}  // namespace hueworks
