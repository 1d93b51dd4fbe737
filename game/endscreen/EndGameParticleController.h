#pragma once
// The finishing particles: one burst at once, the left one 5 seconds later, the right one after 10;
// and confetti across the whole window at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace hueworks {

class Confetti;

class EndGameParticleController : public engine::Behaviour {
public:
    static constexpr float kLeftDelay = 5.f;
    static constexpr float kRightDelay = 10.f;

    engine::Ref<engine::ParticleSystem> oneTimePS, leftPS, rightRS;
    engine::Ref<Confetti> confetti;

    void playEndGamePartical();
    void fireLeftPS();
    void fireRightPS();
};

}  // namespace hueworks
