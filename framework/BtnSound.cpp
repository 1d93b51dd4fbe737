/*
 * Forwards the press itself to SoundManager, without waiting for a release.
 */
#include "framework/BtnSound.h"

#include "framework/SoundManager.h"

namespace TamberCommon {

void BtnSound::onPointerDown(engine::PointerEventData&) {
    SoundManager::Play(soundName);
}

}  // namespace TamberCommon
