#pragma once
// The home screen's tab bar: along the bottom in portrait, a rail down the left side in landscape,
// its buttons in a row or a column; and the badge with the number of achievement rewards waiting to
// be claimed (hidden at 0).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "menu/kit/MenuFrame.h"

namespace engine {
class GameObject;
}

namespace hueworks {

class LibraryFooter : public engine::Behaviour, public FramedLayout {
public:
    engine::Ref<engine::GameObject> notifyIcon;  // its first child holds the count text

    void layOut(const MenuFrame& frame) override;

protected:
    void start() override { layOut(MenuFrame::of(*this)); }
    void update() override;
};

}  // namespace hueworks
