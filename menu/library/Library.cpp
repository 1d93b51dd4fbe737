/*
 * Builds the library's pages and tabs when the object wakes, then switches between them. Pages and
 * tabs live in two lists joined by the page's index, and showPage() uses one number for both, so
 * tabs must stay in page order with the tab-less page behind them. Each page loads itself and
 * reports through CallbackInitTab(); the last report picks the page to show. Taps, swipes and
 * category jumps go through OnHeaderBtnClick(), which also asks for the home ad, while
 * removePage() calls showPage() directly.
 */
#include "menu/library/Library.h"

#include <algorithm>

#include "ads/AdsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/catalogue/CategoryList.h"
#include "game/storage/GameManager.h"
#include "game/storage/LibraryBookmark.h"
#include "game/storage/MyPictures.h"
#include "menu/library/LibraryCategoriesControl.h"
#include "menu/library/LibraryHeaderBtn.h"
#include "menu/library/LibraryHeaderLocation.h"
#include "menu/library/TabStripScroller.h"

namespace hueworks {

void Library::awake() {
    buildLibrary();
}

void Library::buildLibrary() {
    stringcategory = CategoryList::current();
    categories = CategoryList::split(stringcategory);
    nullcategory = 0;
    if (!pageTemplate || !pageContainer) {
        engine::Log::error("Library {}: no page template or page container; no pages built", name());
        return;
    }
    for (std::size_t p = 0; p < categories.size(); ++p) {
        const std::string& entry = categories[p];
        // A missing category is counted and skipped, so page indexes can run behind list
        // positions: with A, B, C and no B, C is page 1. The last entry is judged by list
        // position, so C still gets no tab.
        if (!CategoryList::exists(entry)) {
            ++nullcategory;
            continue;
        }
        addPage(entry, entry, libraryContentList.size(), p + 1 < categories.size());
    }
    // The player's own pictures (never shipped, so never a list entry's page): a page and a tab after
    // the shipped tabs, before the tab-less page.
    if (MyPictures::hasPictures())
        addPage(MyPictures::kCategory, MyPictures::kTitle, buttonList.size(), true);
    // Puts page 0 on show without selecting a tab or asking for an ad; CallbackInitTab makes the
    // real choice later.
    if (!libraryContentList.empty() && libraryContentList[0]) {
        libraryContentList[0]->gameObject()->setActive(true);
        shown_ = 0;
    }
}

// Inserting at `at` moves later pages up by one but leaves existing tab indexes alone, so a page
// may only go in behind every page that has a tab. For five shipped pages with four tabs, the
// player's page goes in at 4 with tab index 4, and the tab-less page moves to 5.
void Library::addPage(const std::string& category, const std::string& title, std::size_t at, bool withTab) {
    engine::GameObject* pageObject = pageTemplate(pageContainer.get());
    auto* page = pageObject ? pageObject->getComponent<LibraryCategoriesControl>() : nullptr;
    if (!page) {
        engine::Log::error("Library page template made no category page");
        return;
    }
    pageObject->setName(category);
    page->pathCategory = category;
    // Keeps the insert position within the list; a larger value appends.
    at = std::min(at, libraryContentList.size());
    libraryContentList.emplace(libraryContentList.begin() + static_cast<std::ptrdiff_t>(at), page);
    if (!withTab || !tabTemplate || !tabContainer) return;
    engine::GameObject* tabObject = tabTemplate(tabContainer.get());
    auto* tab = tabObject ? tabObject->getComponent<LibraryHeaderBtn>() : nullptr;
    if (!tab) return;
    tabObject->setName(category);
    tab->index = static_cast<int>(at);
    // The caption is looked for on the tab's second child; a template without one keeps its own
    // text.
    if (tabObject->transform()->childCount() > 1)
        if (auto* label = tabObject->transform()->getChild(1)->gameObject()->getComponent<engine::Text>())
            label->setText(title);
    buttonList.emplace_back(tab);
}

// Starts from the whole category list, so entries that were skipped for lack of a category are
// included. The player's own is added only if absent, to avoid a duplicate.
std::vector<std::string> Library::pictureCategories() const {
    std::vector<std::string> all = categories;
    if (std::find(all.begin(), all.end(), MyPictures::kCategory) == all.end())
        all.push_back(MyPictures::kCategory);
    return all;
}

void Library::removePage(const std::string& category) {
    const auto page = std::find_if(libraryContentList.begin(), libraryContentList.end(),
                                   [&](const auto& p) { return p && p->pathCategory == category; });
    if (page == libraryContentList.end()) return;
    const int at = static_cast<int>(page - libraryContentList.begin());
    // Read before the page is destroyed and dropped from the list, as it decides below whether
    // another page must be shown.
    const bool shown = (*page)->gameObject()->activeSelf();
    engine::Object::destroy((*page)->gameObject());
    libraryContentList.erase(page);
    // Takes out the page's tab together with references that have gone null, which is why the next
    // loop can use each tab unchecked.
    std::erase_if(buttonList, [at](const auto& tab) {
        if (!tab || tab->index != at) return !tab;
        engine::Object::destroy(tab->gameObject());
        return true;
    });
    // Closes the gap the page left: after page 4 goes, a tab with index 5 becomes 4. Without this
    // a tap would open the wrong page.
    for (auto& tab : buttonList)
        if (tab->index > at) --tab->index;
    // The same shift for the page on screen. If the removed page was the one shown, showPage(0)
    // sets shown_ afresh.
    if (!shown && shown_ > at) --shown_;
    if (tabContainer)
        if (auto* strip = tabContainer->gameObject()->getComponentInParent<LibraryHeaderLocation>())
            strip->layOut(MenuFrame::of(*strip));
    if (shown) showPage(0);
}

void Library::OnHeaderBtnClick(int n) {
    showPage(n);
    // An index with no page still clears the selection in showPage, but no ad is asked for.
    if (n < 0 || n >= static_cast<int>(libraryContentList.size()) || !libraryContentList[n]) return;
    if (AdsController::instance)
        AdsController::instance->showAdsHome(libraryContentList[n]->name() + "_Home");
}

void Library::showPage(int n) {
    for (auto& page : libraryContentList)
        if (page) page->gameObject()->setActive(false);
    for (auto& tab : buttonList)
        if (tab) tab->changeToDefault();
    if (n >= 0 && n < static_cast<int>(buttonList.size()) && buttonList[n]) buttonList[n]->changeToPink();
    // Whatever showed the page (a tab, a swipe, the driver, a page taken away), its tab comes into view.
    if (tabContainer)
        if (auto* strip = tabContainer->gameObject()->getComponentInParent<TabStripScroller>())
            strip->reveal(n);
    // By now all pages are hidden, so a bad index leaves nothing on show and shown_ at -1.
    if (n < 0 || n >= static_cast<int>(libraryContentList.size()) || !libraryContentList[n]) {
        shown_ = -1;
        return;
    }
    libraryContentList[n]->gameObject()->setActive(true);
    shown_ = n;
}

bool Library::showCategory(const std::string& category) {
    for (std::size_t i = 0; i < libraryContentList.size(); ++i)
        if (libraryContentList[i] && libraryContentList[i]->pathCategory == category) {
            OnHeaderBtnClick(static_cast<int>(i));
            return true;
        }
    return false;
}

bool Library::showNeighbour(int direction) {
    // Tabs in strip order; the tab-less page is not among them.
    std::vector<int> pages;
    // Tabs already queued for destruction are left out, so a swipe cannot land on a page that is
    // going away.
    for (const auto& tab : buttonList)
        if (tab && !tab->gameObject()->destroyQueued()) pages.push_back(tab->index);
    std::sort(pages.begin(), pages.end());
    const auto at = std::find(pages.begin(), pages.end(), shown_);
    // Also the way out when the tab-less page or no page is shown, as shown_ is then not among the
    // tabs.
    if (at == pages.end()) return false;
    // A negative direction steps back and any other value steps forward. With tabs 0 to 3 and page
    // 3 shown, a step forward gives 4 and is refused.
    const auto next = at - pages.begin() + (direction < 0 ? -1 : 1);
    if (next < 0 || next >= static_cast<std::ptrdiff_t>(pages.size())) return false;
    OnHeaderBtnClick(pages[static_cast<std::size_t>(next)]);
    return true;
}

int Library::bookmarkedPage() const {
    const std::string& category = LibraryBookmark::get().category;
    for (int n = 0; n < static_cast<int>(libraryContentList.size()); ++n)
        if (libraryContentList[n] && libraryContentList[n]->pathCategory == category) return n;
    return 0;
}

// Relies on one report from each page, including a page that fails to load. The update flags are
// cleared only after the last report, because pages read them while loading and an earlier reset
// would make the remaining ones miss the update.
void Library::CallbackInitTab() {
    ++tabInited;
    if (tabInited != static_cast<int>(libraryContentList.size())) return;
    // The page of the picture last opened or imported (a player coming home finds it), else the first.
    OnHeaderBtnClick(bookmarkedPage());
    if (GameManager::instance) {
        GameManager::instance->isUpdatedLock = false;
        GameManager::instance->isUpdatedPicture = false;
    }
}

}  // namespace hueworks
