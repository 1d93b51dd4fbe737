#pragma once
// The picture's progress bar: painted cells out of the colourable ones ("120 / 480 · 25%"), with a
// celebration when the rounded tenth reaches 3, 6 or 9, once each per visit.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Slider;
class Text;
}  // namespace engine

namespace hueworks {

class Congratulation_UIAnouncement;

class ProgressBar : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Text> pixelText;
    int maxPixel = 0;
    engine::Ref<Congratulation_UIAnouncement> congratulation_UIAnouncement;
    std::shared_ptr<engine::AudioClip> congratulationSoundEffect;
    bool congrate30 = false;
    bool congrate60 = false;
    bool congrate90 = false;

    void setMaxValue(int value);
    void setProgress(int remainPixel);
    // What the text shows: done out of total and the share done, rounded down (100% only when done).
    static std::string progressText(int done, int total);

protected:
    void onDestroy() override;
};

}  // namespace hueworks
