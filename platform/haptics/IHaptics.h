#pragma once
// The device's vibration motor: a plain vibration and a medium-strength impact, no arguments, no result.
namespace platform {

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void vibrate() = 0;
    virtual void impactMedium() = 0;
};

}  // namespace platform
