#pragma once
// The library of the home screen: the category list, one page per shipped category and one tab per
// page except the last list entry's, and a page and tab for the player's own pictures once there are
// any. Pages load themselves; when the last reports, the page of the picture last opened or imported
// is shown (page 0 when there is none).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace hueworks {

class LibraryCategoriesControl;
class LibraryHeaderBtn;

class Library : public engine::Behaviour {
public:
    std::vector<std::string> categories;
    int nullcategory = 0;
    std::vector<engine::Ref<LibraryCategoriesControl>> libraryContentList;
    std::vector<engine::Ref<LibraryHeaderBtn>> buttonList;
    std::string stringcategory;
    int tabInited = 0;
    // Templates and containers, set up in the scene.
    engine::PrefabFactory pageTemplate;
    engine::PrefabFactory tabTemplate;
    engine::Ref<engine::Transform> pageContainer;
    engine::Ref<engine::Transform> tabContainer;

    // Shows page n and selects tab n (no tab selected when there is none).
    void OnHeaderBtnClick(int n);
    // The page of the next (+1) or previous (-1) tab from the one shown, as its tab's tap does; nothing
    // past the first or the last tab. False when there was none to go to.
    bool showNeighbour(int direction);
    // The category's page, as its tab's tap shows it (its tab comes into view); false when there is none.
    bool showCategory(const std::string& category);
    // The page on show, -1 before any.
    int shownPage() const { return shown_; }
    // Each page reports once at the end of its load.
    void CallbackInitTab();
    // The category list, the pages and the tabs (runs when the object is created).
    void buildLibrary();
    // Every category a picture of the player may be in: the list's and the player's own.
    std::vector<std::string> pictureCategories() const;
    // Takes a page and its tab away (the player's own pictures, once the last is removed); page 0 is
    // shown instead when it was the one on screen.
    void removePage(const std::string& category);

protected:
    void awake() override;

private:
    void showPage(int n);
    // The page of the bookmarked category (LibraryBookmark), or 0.
    int bookmarkedPage() const;
    // A page for the category at position `at` of the pages; its tab (when asked for) goes last.
    void addPage(const std::string& category, const std::string& title, std::size_t at, bool withTab);

    int shown_ = -1;
};

}  // namespace hueworks
