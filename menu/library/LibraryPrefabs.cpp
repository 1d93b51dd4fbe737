/*
 * Builds the object trees of a category page and of a tab, and hands their components the
 * references they work with. A page nests a masked scroll view in its root and a grid content in
 * that view, and its control receives both with the tile factory and tags. A tab is a button root
 * over a pill and a label, which LibraryHeaderBtn recolours later.
 */
#include "menu/library/LibraryPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/theme/Theme.h"
#include "menu/kit/MenuArt.h"
#include "menu/library/LibraryCategoriesControl.h"
#include "menu/library/LibraryHeaderBtn.h"
#include "menu/library/LibraryHeaderLocation.h"
#include "menu/library/PageSwipe.h"
#include "menu/library/PictureTile.h"
#include "menu/library/PixelArtsLibBtnControl.h"

namespace hueworks {

namespace {

// The cast holds because the object is created with a RectTransform as its transform.
engine::RectTransform* uiChild(const char* name, engine::Transform* parent) {
    auto* go = engine::GameObject::createWith(std::make_unique<engine::RectTransform>(), name, parent);
    return static_cast<engine::RectTransform*>(go->transform());
}

void addTags(LibraryCategoriesControl* page) {
    constexpr int w = static_cast<int>(MenuFrame::kW);
    // Multiplying before dividing keeps the integer result from falling to 0. With w at 1000,
    // pillW is 150, pillH is 52 (52.5 truncated) and the corner radius 26.
    const int pillW = w * 15 / 100, pillH = static_cast<int>(0.0525f * static_cast<float>(w));
    page->tagDone = MenuArt::disc(static_cast<int>(0.06f * static_cast<float>(w)), {72, 178, 96, 255});
    page->tagInProgress = MenuArt::roundedRect(pillW, pillH, pillH / 2, {255, 150, 40, 255});
    page->tagEpic = MenuArt::roundedRect(pillW, pillH, pillH / 2, {150, 92, 222, 255});
}

}  // namespace

// Sets no paths and no library on the page control; those are left to the caller.
engine::GameObject* LibraryPrefabs::page(engine::Transform* parent) {
    auto* root = uiChild("Page", parent);
    root->setAnchors({0, 0}, {1, 1});
    auto* page = root->gameObject()->addComponent<LibraryCategoriesControl>();
    auto* view = uiChild("Scroll View", root);
    view->stretchToParent();
    view->setPivot({0, 1});
    view->gameObject()->addComponent<engine::Image>()->setColor(engine::Color::clear());
    view->gameObject()->addComponent<engine::RectMask>();
    view->gameObject()->addComponent<PageSwipe>();  // before the scroll: it takes a sideways wheel first
    auto* scroll = view->gameObject()->addComponent<engine::ScrollRect>();
    // Vertical only: sideways movement belongs to PageSwipe, which changes the category.
    scroll->setAxes(false, true);
    scroll->setScrollSensitivity(40);
    auto* content = uiChild("Content", view);
    // Anchored to both sides of the view's top edge, so the width is an offset from the view's: a
    // view 1000 wide gives content 950 wide. The height starts at 0.
    content->setAnchors({0, 1}, {1, 1});
    content->setSizeDelta({static_cast<float>(LibraryCategoriesControl::kContentWidthOffset), 0});
    auto* grid = content->gameObject()->addComponent<engine::GridLayoutGroup>();
    const float gap = static_cast<float>(LibraryCategoriesControl::kTileGap);
    grid->setConstraint(engine::GridConstraint::FixedColumnCount, 2);
    grid->setSpacing({gap, gap});
    grid->setPadding({0, 0, gap, 0});
    grid->setChildAlignment(engine::TextAnchor::UpperCenter);
    content->gameObject()->addComponent<PixelArtsLibBtnControl>();
    scroll->setContent(content);
    page->scrollArea = view;
    page->scrollContent = content;
    // The factory captures nothing, so it stays usable after this call and builds under whichever
    // parent it is given.
    page->tileTemplate = [](engine::Transform* p) { return PictureTile::build(p); };
    addTags(page);
    return root->gameObject();
}

engine::GameObject* LibraryPrefabs::tab(engine::Transform* parent) {
    auto* root = uiChild("Tab", parent);
    auto* button = root->gameObject()->addComponent<engine::Button>();
    auto* tab = root->gameObject()->addComponent<LibraryHeaderBtn>();
    // Has to be created before the label, since LibraryHeaderBtn::start reads its image from child
    // 0.
    auto* background = uiChild("Background", root);
    // A pill of one size in both strips (portrait and landscape), centred in the tab.
    constexpr int pillH = 112, pillW = static_cast<int>(LibraryHeaderLocation::kTabWidth) - 12;
    background->setSizeDelta({static_cast<float>(pillW), static_cast<float>(pillH)});
    auto* image = background->gameObject()->addComponent<engine::Image>();
    // White, so the colour set on the image shows as it is when the theme or the tab's state
    // changes.
    image->setSprite(MenuArt::roundedRect(pillW, pillH, pillH / 2, {255, 255, 255, 255}));
    image->setColor(Theme::current()[UiRole::Surface]);
    button->setTargetGraphic(image);
    auto* label = uiChild("Label", root);
    label->setSizeDelta({static_cast<float>(pillW - 24), static_cast<float>(pillH)});
    auto* text = label->gameObject()->addComponent<engine::Text>();
    text->setAlignment(engine::TextAnchor::MiddleCenter);
    text->setWrap(false);
    text->setColor(Theme::current()[UiRole::TabLabel]);  // the tab recolours it with its state
    // Leaves taps to the pill behind it, which is the button's target graphic.
    text->setRaycastTarget(false);
    // With text set here, start() keeps this label. The tab's index is not set and stays 0 until
    // the caller assigns it.
    tab->text = text;
    tab->image = image;
    return root->gameObject();
}

}  // namespace hueworks
