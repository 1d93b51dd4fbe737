#pragma once
// The splash controller: starts the SDK services when the splash scene starts, keeps the splash
// up for at least timeLoading seconds of game time, then switches to nextScene once.
#include <string>

#include "engine/core/Behaviour.h"

namespace Tamber {

class SplashScene : public engine::Behaviour {
public:
    float timeLoading = 3;
    std::string nextScene = "Game";

    // True once a splash scene object has been created in this run.
    static bool isInitialized();
    // Marks start-up as complete; may be bound to an animation event or a control.
    void GameInit() { _initComplete = true; }
    bool loadingComplete() const { return _loadingComplete; }
    bool initComplete() const { return _initComplete; }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    bool _loadingComplete = false;
    bool _initComplete = false;
};

}  // namespace Tamber
