#pragma once
// Vibrates (when vibration is on) as a pointer goes down on its object.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace TamberCommon {

class BtnVibration : public engine::Component, public engine::IPointerDownHandler {
public:
    void onPointerDown(engine::PointerEventData& e) override;
};

}  // namespace TamberCommon
