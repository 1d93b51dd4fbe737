/*
 * Runs the open and close sequence of a popup. Opening activates the objects, cancels a pending
 * close, lets showBegin prepare the content, then scales the panel up and reports completion;
 * closing scales it down and destroys the popup's object. Both directions share tweenerClose,
 * which lets a reopened popup survive.
 */
#include "framework/BasePopup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace TamberCommon {

void PopupBody::storeData(std::initializer_list<std::pair<std::string, std::any>> datas) {
    dataDic.clear();
    // A repeated key throws after the old values are cleared and the earlier pairs stored; Show()
    // calls this first, so the popup is not opened.
    for (const auto& [key, value] : datas)
        if (!dataDic.emplace(key, value).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
}

void PopupBody::showSteps(engine::Behaviour& self, const std::function<void()>& showBegin,
                          const std::function<void()>& showComplete) {
    if (body) body->setActive(true);
    closing = false;
    self.gameObject()->setActive(true);
    tweenerClose.kill(false);  // a pending close never destroys a popup shown again
    tweenerClose = {};
    showBegin();
    if (closing) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(self.transform())) {
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
    }
    // Without a panel or animation, showComplete runs before this call returns; otherwise it waits
    // for the tween to end.
    if (!body || !advancedConfig.animScaleWhenShow) {
        showComplete();
        return;
    }
    body->transform()->setLocalScale({0, 0, 0});
    engine::Tweens::scale(body->transform(), engine::Vector3{1, 1, 1}, advancedConfig.timeAnimScaleShow)
        .onComplete(showComplete);
}

void PopupBody::closeSteps(engine::Behaviour& self) {
    // The callback holds a Ref because the popup may be destroyed before the tween ends.
    engine::Ref<engine::GameObject> popup(self.gameObject());
    if (body && advancedConfig.animScaleWhenClose) {
        body->transform()->setLocalScale({1, 1, 1});
        tweenerClose = engine::Tweens::scale(body->transform(), engine::Vector3{0, 0, 0},
                                             advancedConfig.timeAnimScaleClose)
                           .onComplete([popup] {
                               if (popup) engine::Object::destroy(popup.get());
                           });
    } else {
        engine::Object::destroy(self.gameObject());
    }
    closing = false;
}

}  // namespace TamberCommon
