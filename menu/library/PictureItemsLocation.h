#pragma once
// On a picture tile: its options button is a tenth of the screen width square.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace hueworks {

class PictureItemsLocation : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> pictureReplayBtn;

protected:
    void start() override;
};

}  // namespace hueworks
