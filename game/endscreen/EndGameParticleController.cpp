/*
 * Starts the finishing effects from a single call, the two side systems through delayed calls.
 * Every effect is optional: a reference that is not set is skipped. Reduced motion leaves out the
 * confetti alone.
 */
#include "game/endscreen/EndGameParticleController.h"

#include "engine/render/ParticleSystem.h"
#include "game/endscreen/Confetti.h"
#include "game/storage/DisplaySettings.h"

namespace hueworks {

void EndGameParticleController::playEndGamePartical() {
    if (oneTimePS) oneTimePS->play();
    if (confetti && !DisplaySettings::current().reducedMotion) confetti->play();  // the whole window falls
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
