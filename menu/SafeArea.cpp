/*
 * Switches the canvas scaler to the screen's pixel size, then refreshes the canvas; an object
 * without a scaler is left untouched.
 */
#include "menu/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/io/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace hueworks {

void SafeArea::apply() {
    auto* scaler = gameObject()->getComponent<engine::CanvasScaler>();
    if (!scaler) return;
    scaler->setScaleMode(engine::UiScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
    // Comes last, so the canvas syncs with the new mode and resolution.
    if (auto* canvas = gameObject()->getComponent<engine::Canvas>()) canvas->syncToScreen();
}

}  // namespace hueworks
