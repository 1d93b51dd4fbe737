/*
 * Requests the vibration on the press, not on the release.
 */
#include "framework/BtnVibration.h"

#include "framework/SoundManager.h"

namespace TamberCommon {

void BtnVibration::onPointerDown(engine::PointerEventData&) {
    SoundManager::Vibrate();
}

}  // namespace TamberCommon
