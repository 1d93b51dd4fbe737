#pragma once
// The home screen's footer: its size and place, and the badge with the number of achievement
// rewards waiting to be claimed (hidden at 0).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace hueworks {

class LibraryFooter : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> notifyIcon;  // its first child holds the count text

protected:
    void start() override;
    void update() override;
};

}  // namespace hueworks
