/*
 * Puts the version into the text on its own object, if there is one, and in either case sets the
 * height: y is 230.4 on a 1920 high screen, x and z stay.
 */
#include "menu/ShowAppVersion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/io/Screen.h"
#include "engine/ui/Text.h"

namespace hueworks {

void ShowAppVersion::start() {
    if (auto* text = getComponent<engine::Text>()) text->setText("Version " + engine::Application::version());
    engine::Vector3 p = transform()->position();
    p.y = 0.12f * static_cast<float>(engine::Screen::height());
    transform()->setPosition(p);
}

}  // namespace hueworks
