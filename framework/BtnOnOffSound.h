#pragma once
// A toggle button for one of the sound kit's switches, showing bodyOn or bodyOff for its state.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace TamberCommon {

class BtnOnOffSound : public engine::Behaviour {
public:
    bool sound = false;
    bool music = false;
    bool vibration = false;
    engine::Ref<engine::GameObject> bodyOn;
    engine::Ref<engine::GameObject> bodyOff;
    engine::Ref<engine::Button> btnClick;

    void showState();
    void onClick();

protected:
    void start() override;
};

}  // namespace TamberCommon
