#pragma once
// The progress announcement: "You have complete N% of the picture!" growing in, pausing and shrinking
// out. The animation is built once and restarted for each mark.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace hueworks {

class Congratulation_UIAnouncement : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Congratulation_Text;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Transform> _cameraTransform;
    float _scaleInStartValue = 0.3f;
    float _scaleInDuration = 0.35f;
    engine::Ease _scaleInEase = engine::Ease::OutBack;
    float _fadeInDuration = 0.25f;
    float _scaleOutDelay = 0.9f;
    float _scaleOutEndValue = 0.6f;
    float _scaleOutDuration = 0.3f;
    engine::Ease _scaleOutEase = engine::Ease::InQuad;
    float _fadeOutDuration = 0.2f;

    void Show(const std::string& progress);
    void SetEnabled(bool enabled);
    void destroySequence();
    bool playing() const;

protected:
    void start() override;

private:
    void build();
    engine::Sequence _sequence;
    bool built_ = false;
};

}  // namespace hueworks
