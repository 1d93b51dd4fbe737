/*
 * Starts the one-time burst and the confetti at once and the left and right effects after their
 * own delays; an effect that is not set is skipped.
 */
#include "game/EndGameParticleController.h"

#include "engine/render/ParticleSystem.h"
#include "game/Confetti.h"

namespace hueworks {

void EndGameParticleController::playEndGamePartical() {
    if (oneTimePS) oneTimePS->play();
    if (confetti) confetti->play();
    invoke(kLeftDelay, [this] { fireLeftPS(); });
    invoke(kRightDelay, [this] { fireRightPS(); });
}

void EndGameParticleController::fireLeftPS() {
    if (leftPS) leftPS->play();
}

void EndGameParticleController::fireRightPS() {
    if (rightRS) rightRS->play();
}

}  // namespace hueworks
