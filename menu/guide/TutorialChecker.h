#pragma once
// Offers the guided first picture on the home screen the first time every category is new, and
// opens it through the loading screen. Lives on the GameManager's object.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "menu/library/LibraryCategoriesControl.h"

namespace engine {
class GameObject;
}

namespace hueworks {

class Library;
class LoadingScreen;

class TutorialChecker : public engine::Behaviour, public NewCategoryWatcher {
public:
    int isNew = 0;  // category pages of this home-scene load that found no progress folder
    engine::Ref<Library> library;
    engine::Ref<LoadingScreen> loadingScreen;
    engine::Ref<engine::GameObject> tutorialPopup;

    // Called by each new category page after adding 1 to isNew.
    void ShowTutorialPopop();
    // A category page found its category new: isNew counts it, and the offer may show.
    void categoryFirstSeen() override {
        isNew += 1;
        ShowTutorialPopop();
    }
    // The offer's accept button: the tutorial picture becomes the current one, then scene 3 loads.
    void loadTutorial();
};

}  // namespace hueworks
