#pragma once
// Asks for an app-open ad each time the app comes back from the background.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Tamber {

class TamberAppOpenManager : public engine::Behaviour {
public:
    static engine::Ref<TamberAppOpenManager> INSTANCE;

protected:
    void awake() override;
    void onApplicationPause(bool paused) override;
};

}  // namespace Tamber
