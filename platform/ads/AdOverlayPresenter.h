#pragma once
// Keeps the ad overlay in step with the local ad network each frame: countdown text, close
// button shown once the ad may be closed.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace platform {

class LocalAdNetwork;

class AdOverlayPresenter : public engine::Behaviour {
public:
    std::weak_ptr<LocalAdNetwork> network;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::GameObject> closeButton;

protected:
    void update() override;
};

}  // namespace platform
