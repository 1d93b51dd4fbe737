#include "host/sdl/MessageBox.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace hueworks::host {

bool showErrorDialog(const std::string& title, const std::string& text) {
    // SDL needs no set-up for this: the dialog opens its own connection to the display.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0)
        return true;
    engine::Log::info("no dialog could be shown: {}", SDL_GetError());
    return false;
}

}  // namespace hueworks::host
