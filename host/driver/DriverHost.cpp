/*
 * Default resize: the engine's Screen takes the new size first, then the render module gets the
 * same one.
 */
#include "host/driver/DriverHost.h"

#include "engine/core/Engine.h"
#include "engine/io/Screen.h"
#include "engine/render/RenderModule.h"

namespace hueworks::host {

void DriverHost::resize(int width, int height) {
    engine::Screen::setSize(width, height);
    engine().get<engine::RenderModule>().setScreenSize(width, height);
}

}  // namespace hueworks::host
