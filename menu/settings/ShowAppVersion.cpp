#include "menu/settings/ShowAppVersion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hueworks {

void ShowAppVersion::start() {
    if (auto* text = getComponent<engine::Text>()) text->setText("Version " + engine::Application::version());
    // 0.12 H of the phone design over the window's bottom: just over the tab bar, or the screen's foot.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform()))
        rt->setAnchoredPosition({rt->anchoredPosition().x, kBottom});
}

}  // namespace hueworks
