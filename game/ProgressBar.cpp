/*
 * Turns the count of unpainted cells into a slider value and a painted-cells text. Call
 * setMaxValue first, since setProgress subtracts from that maximum; each congrate flag holds its
 * celebration to one showing.
 */
#include "game/ProgressBar.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "game/Congratulation_UIAnouncement.h"

namespace hueworks {

void ProgressBar::setMaxValue(int value) {
    if (progressBar) progressBar->setMaxValue(static_cast<float>(value));
    maxPixel = value;
}

void ProgressBar::setProgress(int remainPixel) {
    if (!progressBar) return;
    progressBar->setValue(progressBar->maxValue() - static_cast<float>(remainPixel));
    if (pixelText) pixelText->setText(std::to_string(maxPixel - remainPixel));
    const float max = progressBar->maxValue();
    if (max <= 0) return;
    // Tenths are rounded, not cut off: 13 of 50 gives 2.6, so 3, and the 30 message shows at 26
    // percent. An exact half goes to the even side, so 25 of 100 stays at 2.
    const int m = engine::Mathf::roundToIntHalfEven(progressBar->value() * 10.f / max);
    bool* flag = m == 3 ? &congrate30 : m == 6 ? &congrate60 : m == 9 ? &congrate90 : nullptr;
    if (!flag) return;
    if (!*flag) {
        if (congratulation_UIAnouncement) congratulation_UIAnouncement->Show(std::to_string(m * 10));
        if (AudioManager::instance && congratulationSoundEffect)
            AudioManager::instance->playOneShot(congratulationSoundEffect);
    }
    *flag = true;
}

void ProgressBar::onDestroy() {
    if (congratulation_UIAnouncement) congratulation_UIAnouncement->destroySequence();
}

}  // namespace hueworks
