#pragma once
// The picture's progress bar: painted cells out of the colourable ones, with a celebration when the
// rounded tenth reaches 3, 6 or 9, once each per visit.
#include <memory>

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

protected:
    void onDestroy() override;
};

}  // namespace hueworks
