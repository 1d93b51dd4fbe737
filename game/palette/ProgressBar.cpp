/*
 * Turns the count of cells still to paint into a slider value, a text and up to three
 * celebrations. setMaxValue has to come before setProgress, which subtracts from that maximum. A
 * flag for each mark keeps its celebration from repeating when progress is set again.
 */
#include "game/palette/ProgressBar.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "game/palette/Congratulation_UIAnouncement.h"

namespace hueworks {

void ProgressBar::setMaxValue(int value) {
    if (progressBar) progressBar->setMaxValue(static_cast<float>(value));
    maxPixel = value;
}

void ProgressBar::setProgress(int remainPixel) {
    if (!progressBar) return;
    progressBar->setValue(progressBar->maxValue() - static_cast<float>(remainPixel));
    if (pixelText) pixelText->setText(progressText(maxPixel - remainPixel, maxPixel));
    const float max = progressBar->maxValue();
    if (max <= 0) return;
    // Rounds to the nearest tenth, halves to even: of 480 cells, 120 painted give 2.5 and so 2,
    // while 121 give 2.52 and so 3, which announces "30". A jump straight past a tenth skips its
    // celebration.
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

namespace {
// 12345 as "12,345": long counts of the big pictures read at a glance.
std::string grouped(int n) {
    // Widened before negating, as the lowest int has no positive counterpart.
    std::string digits = std::to_string(n < 0 ? -static_cast<long long>(n) : n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes wherever a multiple of three digits remains: in 12345 that is before the 3.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}
}  // namespace

std::string ProgressBar::progressText(int done, int total) {
    // The replays count cells again once a picture is finished; the text never shows more than all.
    done = std::clamp(done, 0, std::max(total, 0));
    std::string text = grouped(done) + " / " + grouped(total);
    // The product is widened because done * 100 overflows an int above about 21 million; 479 of
    // 480 gives 99%.
    if (total > 0) text += "  \xC2\xB7  " + std::to_string(static_cast<long long>(done) * 100 / total) + "%";
    return text;
}

void ProgressBar::onDestroy() {
    if (congratulation_UIAnouncement) congratulation_UIAnouncement->destroySequence();
}

}  // namespace hueworks
