/*
 * Flips SoundManager's switches on a button click and shows the matching body. The state is read
 * from SoundManager on each refresh and not kept here.
 */
#include "framework/BtnOnOffSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/SoundManager.h"

namespace TamberCommon {

void BtnOnOffSound::start() {
    btnClick = getComponent<engine::Button>();
    if (btnClick)
        btnClick->onClick.addListener([ref = engine::Ref<BtnOnOffSound>(this)] {
            if (ref) ref->onClick();
        });
    showState();
}

void BtnOnOffSound::showState() {
    // The last set flag wins: with sound and vibration both set, the bodies show vibration alone,
    // although a click flips both.
    bool state = sound ? SoundManager::onSound : false;
    if (music) state = SoundManager::onMusic;
    if (vibration) state = SoundManager::onVibration;
    if (bodyOff) bodyOff->setActive(!state);
    if (bodyOn) bodyOn->setActive(state);
}

void BtnOnOffSound::onClick() {
    if (sound) SoundManager::OnSound(!SoundManager::onSound);
    if (music) SoundManager::OnMusic(!SoundManager::onMusic);
    if (vibration) SoundManager::OnVibration(!SoundManager::onVibration);
    showState();
}

}  // namespace TamberCommon
