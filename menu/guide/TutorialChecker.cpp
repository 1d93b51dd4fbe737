/*
 * Counts the new category pages, shows the guide's offer once they make up the whole library, and
 * opens the tutorial scene when the offer is accepted.
 */
#include "menu/guide/TutorialChecker.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/storage/GameManager.h"
#include "game/storage/LoadingScreen.h"
#include "game/storage/SceneNumbers.h"
#include "menu/library/Library.h"

namespace hueworks {

void TutorialChecker::ShowTutorialPopop() {
    if (!library) return;
    // Holds at the page that completes the count: with 10 categories and a nullcategory of 2, that
    // is the eighth new one.
    if (isNew + library->nullcategory != static_cast<int>(library->categories.size())) return;
    if (tutorialPopup)
        tutorialPopup->setActive(true);
    else
        engine::Log::warning("TutorialChecker: every category is new but there is no offer popup to show");
    // The count starts over, so further new pages do not match at once and reopen the offer.
    isNew = 0;
}

void TutorialChecker::loadTutorial() {
    CurrentPicture picture;
    if (GameManager* manager = GameManager::instance.get()) {
        // pictureName "1", category "Tutorial" and the three folders derived from them.
        manager->setCurrentPicture("Tutorial", "1");
        picture = manager->currentPicture();
    } else {
        engine::Log::error("TutorialChecker: no GameManager to hold the tutorial picture");
    }
    // A screen set on this component goes before the shared instance.
    LoadingScreen* screen = loadingScreen ? loadingScreen.get() : LoadingScreen::instance.get();
    if (!screen) {
        engine::Log::error("TutorialChecker: no loading screen; the tutorial scene is not opened");
        return;
    }
    screen->loading(kTutorialBuildIndex, picture);
}

}  // namespace hueworks
