#pragma once
// The engine's haptics service: the device the game vibrates through (logging by default; a host
// with a rumble-capable controller or a test installs its own).
#include <memory>

#include "engine/core/EngineModule.h"
#include "platform/haptics/IHaptics.h"

namespace platform {

class Haptics : public engine::EngineModule {
public:
    Haptics();
    IHaptics& device() { return *device_; }
    void setDevice(std::unique_ptr<IHaptics> device);

private:
    std::unique_ptr<IHaptics> device_;
};

}  // namespace platform
