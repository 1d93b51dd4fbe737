#pragma once
// Plays a named sound of the sound kit when a pointer goes down on its object.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace TamberCommon {

class BtnSound : public engine::Component, public engine::IPointerDownHandler {
public:
    std::string soundName = "Click";
    void onPointerDown(engine::PointerEventData& e) override;
};

}  // namespace TamberCommon
