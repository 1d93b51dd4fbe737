#pragma once
// Layout of one footer tab button: a quarter of the screen wide, its icon a fifteenth of the width
// and raised a little, its label at W div 24.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace hueworks {

class LibraryFooterBtnSetting : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> icon;
    engine::Ref<engine::Text> label;

protected:
    void start() override;
};

}  // namespace hueworks
