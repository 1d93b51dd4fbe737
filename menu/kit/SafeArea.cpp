/*
 * Puts the canvas's scaler in fit-design mode, then syncs the canvas to the screen; an object
 * without a scaler is left alone.
 */
#include "menu/kit/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace hueworks {

void SafeArea::apply() {
    auto* scaler = gameObject()->getComponent<engine::CanvasScaler>();
    if (!scaler) return;
    scaler->setScaleMode(engine::UiScaleMode::FitDesign);
    if (auto* canvas = gameObject()->getComponent<engine::Canvas>()) canvas->syncToScreen();
}

}  // namespace hueworks
