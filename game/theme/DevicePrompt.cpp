/*
 * Turns words with braced alternatives into the text for the device last used. Binding stores the
 * raw words and shows them at once; each update then compares the device with the one last shown
 * and resolves the stored words again only when it has changed.
 */
#include "game/theme/DevicePrompt.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/ui/Text.h"

namespace hueworks {
namespace {

bool gamepadInUse() {
    return engine::Input::lastDevice() == engine::InputDevice::Gamepad;
}

}  // namespace

std::string DevicePrompt::resolve(std::string_view words, bool gamepad) {
    std::string out;
    std::size_t at = 0;
    while (at < words.size()) {
        const std::size_t open = words.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : words.find('}', open);
        // Without a bar this is npos, which exceeds a found close, so the test below catches both
        // a missing bar and one that belongs to a later pair.
        const std::size_t bar = close == std::string_view::npos ? close : words.find('|', open);
        if (open == std::string_view::npos || close == std::string_view::npos || bar > close) {
            out.append(words.substr(at));
            break;
        }
        out.append(words.substr(at, open - at));
        // In "Press {Space|A}" open is 6, bar 12 and close 14: a gamepad gets one character from
        // 13, other devices five from 7.
        out.append(gamepad ? words.substr(bar + 1, close - bar - 1) : words.substr(open + 1, bar - open - 1));
        at = close + 1;
    }
    return out;
}

engine::Text* DevicePrompt::bind(engine::Text* text, std::string words) {
    if (!text) return text;
    // A text bound again (a card whose words change) keeps its one prompt.
    auto* prompt = text->gameObject()->getComponent<DevicePrompt>();
    if (!prompt) prompt = text->gameObject()->addComponent<DevicePrompt>();
    prompt->text_ = text;
    prompt->words_ = std::move(words);
    prompt->show(gamepadInUse());
    return text;
}

void DevicePrompt::show(bool gamepad) {
    gamepad_ = gamepad;
    if (text_) text_->setText(resolve(words_, gamepad));
}

void DevicePrompt::update() {
    if (const bool gamepad = gamepadInUse(); gamepad != gamepad_) show(gamepad);
}

void DevicePrompt::describe(nlohmann::json& out) const {
    out["gamepad"] = gamepad_;
}

}  // namespace hueworks
