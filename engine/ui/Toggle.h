#pragma once
// An on/off switch. A click flips it; setting isOn from code notifies the listeners like a player's
// change (only when the state actually changes). The optional graphic (a check mark) shows when on.
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* g);

    void onPointerClick(PointerEventData& e) override;
    void describe(nlohmann::json& out) const override;

private:
    void showGraphic();
    Ref<Graphic> graphic_;
    bool isOn_ = true;
};

}  // namespace engine
