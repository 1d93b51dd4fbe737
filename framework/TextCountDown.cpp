/*
 * Lowers a value by the frame time until it passes the end value, showing it on whichever text
 * targets are set.
 */
#include "framework/TextCountDown.h"

#include <string>

#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace TamberCommon {

void TextCountDown::StartCountDown(float fromValue, float toValue, std::function<void()> finish) {
    actionFinish = std::move(finish);
    time = fromValue;
    from = fromValue;
    to = toValue;
    running = true;
}

void TextCountDown::Display() {
    // The cast drops the fraction, so 2.9 is shown as 2.
    const std::string shown = std::to_string(static_cast<long long>(time));
    if (textTarget) textTarget->setText(shown);
    if (textMeshTarget) textMeshTarget->setText(shown);
}

void TextCountDown::update() {
    if (!running) return;
    time -= engine::Time::deltaTime();
    // Clamping keeps the last display from falling below the end value, and running is cleared
    // before the callback so that code there sees the countdown as stopped.
    if (time < to) {
        time = to;
        running = false;
        if (actionFinish) actionFinish();
    }
    Display();
}

}  // namespace TamberCommon
