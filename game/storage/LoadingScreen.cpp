#include "game/storage/LoadingScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace hueworks {

engine::Ref<LoadingScreen> LoadingScreen::instance;

void LoadingScreen::awake() {
    if (instance && instance.get() != this) {
        // A later home scene's copy hands over its home root, so the next load still hides the home screen.
        if (menuCanvas) instance->menuCanvas = menuCanvas;
        engine::Object::destroy(gameObject());
        return;
    }
    instance = this;
    engine::GameObject::dontDestroyOnLoad(gameObject());
    // Waits hidden until a picture is opened.
    gameObject()->setActive(false);
}

void LoadingScreen::start() {
    if (text) text->setFontSize(kFontSize);
}

bool LoadingScreen::loading(int sceneID, std::any arguments) {
    gameObject()->setActive(true);
    if (!engine::Engine::current().scenes().loadSceneAsync(sceneID, std::move(arguments))) {
        engine::Log::error("Loading screen: scene number {} could not be loaded", sceneID);
        gameObject()->setActive(false);  // nothing is coming: the home screen stays usable
        return false;
    }
    if (menuCanvas) menuCanvas->setActive(false);
    return true;
}

}  // namespace hueworks
