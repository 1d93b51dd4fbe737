/*
 * Assembles the menu scene in one pass: the managers, a root menu canvas with four nested screens
 * and the tab bar, then separate root canvases for popups and the loading screen. Later steps use
 * what earlier ones made, so the order matters: the calendar comes before the card that opens it,
 * and the tab controller before the footer that fills in its buttons. Sizes are fractions of
 * MenuFrame's design width and height, and most colours are bound to theme roles instead of being
 * set once.
 */
#include "scenes/GameMenuScene.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/storage/GameManager.h"
#include "game/storage/LoadingScreen.h"
#include "game/theme/Theme.h"
#include "game/theme/ThemeColor.h"
#include "menu/AchievementScreen.h"
#include "menu/LibraryFooter.h"
#include "menu/LibraryFooterBtnSetting.h"
#include "menu/MenuUIController.h"
#include "menu/calendar/CalendarScreen.h"
#include "menu/guide/TutorialChecker.h"
#include "menu/guide/TutorialOffer.h"
#include "menu/kit/MenuArt.h"
#include "menu/kit/MenuFrame.h"
#include "menu/kit/SafeArea.h"
#include "menu/library/Library.h"
#include "menu/library/LibraryPrefabs.h"
#include "menu/library/TabStrip.h"
#include "menu/library/TodayCard.h"
#include "menu/mywork/ImportDialogScreen.h"
#include "menu/mywork/MyWorkScreen.h"
#include "menu/settings/AnnouncementUpdateController.h"
#include "menu/settings/SettingScreen.h"
#include "scenes/AchievementRows.h"
#include "scenes/Managers.h"
#include "scenes/SplashPulse.h"

namespace hueworks {

namespace {

using engine::RectTransform;

RectTransform* ui(const std::string& name, engine::Transform* parent) {
    // The object is created with a RectTransform as its transform, which is what makes the static
    // cast on the next line valid.
    auto* go = engine::GameObject::createWith(std::make_unique<RectTransform>(), name, parent);
    return static_cast<RectTransform*>(go->transform());
}

engine::Text* label(RectTransform* r, const std::string& s, int size, engine::Color color) {
    auto* text = r->gameObject()->addComponent<engine::Text>();
    text->setText(s);
    text->setFontSize(size);
    text->setColor(color);  // fixed, or bound to a role by the caller
    text->setAlignment(engine::TextAnchor::MiddleCenter);
    text->setWrap(false);
    // Labels take no presses, so a tap on a caption or icon goes to the button behind it.
    text->setRaycastTarget(false);
    return text;
}

// A root canvas in design units (SafeArea puts its scaler on the design fit).
engine::Canvas* rootCanvas(const std::string& name, int order) {
    // The order stacks the root canvases: the menu at 0, popups at 10 and the loading screen at
    // 50, so loading covers both of the others.
    engine::Canvas* canvas = engine::Ui::canvas(name, order);
    canvas->gameObject()->addComponent<SafeArea>();
    return canvas;
}

// A screen: a nested canvas over the screen area beside the tab bar, shown and hidden by the tab bar.
engine::Canvas* screenCanvas(const std::string& name, engine::Transform* menu, bool shown) {
    auto* r = ui(name, menu);
    // The area is laid out here, before the caller starts to fill the screen with content.
    r->gameObject()->addComponent<ScreenArea>()->layOut(MenuFrame::of(*r));
    auto* canvas = r->gameObject()->addComponent<engine::Canvas>();
    // A hidden screen has only its canvas component disabled. Its object stays active, so it can
    // still be filled and looked up while another tab shows.
    canvas->setEnabled(shown);
    return canvas;
}

// The library: its pages, and over them the today card (with the calendar's button) and the tab strip.
void buildLibraryScreen(engine::Canvas* canvas, engine::GameObject* calendar) {
    auto* root = static_cast<RectTransform*>(canvas->transform());
    // Siblings are drawn in the order they are added, so the background must come first and the
    // pages next, with the tab strip and today card over them.
    auto* background = ui("Background", root);
    background->stretchToParent();
    ThemeColor::bind(background->gameObject()->addComponent<engine::Image>(), UiRole::Background);
    auto* pages = ui("PageContainer", root);
    pages->stretchToParent();
    // The container and both templates are plain fields filled in after the component is added;
    // set them before the tab strip is handed the library.
    auto* library = root->gameObject()->addComponent<Library>();
    library->pageContainer = pages;
    library->pageTemplate = [](engine::Transform* parent) { return LibraryPrefabs::page(parent); };
    library->tabTemplate = [](engine::Transform* parent) { return LibraryPrefabs::tab(parent); };
    TabStrip::build(root, library);
    TodayCard* today = TodayCard::build(root);
    addCalendarButton(today->transform(), calendar);
}

// One row of the tab bar. The button, icon and label fields are object names, while glyph and
// caption are what the player sees: achievementBtn, for example, is captioned "Awards".
struct FooterTab {
    const char* button;
    const char* icon;
    const char* label;
    unsigned glyph;
    const char* caption;
};

// Builds the count badge on a tab button and hands it to the footer through notifyIcon. It starts
// with a count of 0 and inactive, so nothing shows until it is activated.
void buildBadge(RectTransform* button, LibraryFooter* footer) {
    const float d = MenuFrame::kW / 20;
    auto* badge = ui("notifyIcon", button);
    badge->setSizeDelta({d, d});
    badge->setAnchoredPosition({MenuFrame::kW / 26, 0.03f * MenuFrame::kH});
    auto* disc = badge->gameObject()->addComponent<engine::Image>();
    disc->setSprite(MenuArt::disc(static_cast<int>(d), {236, 72, 96, 255}));
    disc->setRaycastTarget(false);
    auto* count = ui("Count", badge);
    count->stretchToParent();
    label(count, "0", static_cast<int>(d * 3 / 5), engine::Color::white())
        ->setFontStyle(engine::FontStyle::Bold);
    footer->notifyIcon = badge->gameObject();
    // Deactivated last, after its children are built and the footer holds its reference.
    badge->gameObject()->setActive(false);
}

// The tab bar: along the bottom in portrait, a rail down the left side in landscape (LibraryFooter).
void buildFooter(RectTransform* menu, MenuUIController* tabs) {
    auto* footer = ui("LibraryFooter", menu);
    ThemeColor::bind(footer->gameObject()->addComponent<engine::Image>(), UiRole::Bar);
    auto* footerLayout = footer->gameObject()->addComponent<LibraryFooter>();
    const FooterTab footerTabs[] = {
        {"libraryBtn", "libraryIcon", "libraryText", 0xE40A, "Library"},
        {"achievementBtn", "achievementIcon", "achievementText", 0xE838, "Awards"},
        {"myWorkBtn", "myWorkIcon", "myWorkText", 0xE3AE, "My Work"},
        {"settingBtn", "settingIcon", "settingText", 0xE8B8, "Settings"}};
    // These arrays point at the controller's own fields, so the assignments in the loop write
    // straight into the controller. Row i of footerTabs goes with entry i of each array, so all
    // four lists must keep the same order: index 2 is My Work in every one.
    engine::Ref<engine::Button>* buttons[] = {&tabs->libraryBtn, &tabs->achievementBtn, &tabs->myWorkBtn,
                                              &tabs->settingBtn};
    engine::Ref<engine::Graphic>* icons[] = {&tabs->libraryIcon, &tabs->achievementIcon, &tabs->myWorkIcon,
                                             &tabs->settingIcon};
    engine::Ref<engine::Graphic>* labels[] = {&tabs->libraryText, &tabs->achievementText, &tabs->myWorkText,
                                              &tabs->settingText};
    constexpr float kW = MenuFrame::kW, kH = MenuFrame::kH;
    for (int i = 0; i < 4; ++i) {
        auto* b = ui(footerTabs[i].button, footer);
        // The clear image gives the button a press area without painting over the bar.
        b->gameObject()->addComponent<engine::Image>()->setColor(engine::Color::clear());
        *buttons[i] = b->gameObject()->addComponent<engine::Button>();
        auto* icon = ui(footerTabs[i].icon, b);
        icon->setAnchoredPosition({0, 0.012f * kH});
        // MenuUIController colours the icons and captions with the selection.
        auto* glyph = label(icon, MenuArt::icon(footerTabs[i].glyph), static_cast<int>(kW / 15),
                            Theme::current()[UiRole::OnBar]);
        // The glyph is a code point of the icon font, so the label has to leave the default font
        // to show the symbol.
        glyph->setFontId(MenuArt::kIconFont);
        *icons[i] = glyph;
        auto* caption = ui(footerTabs[i].label, b);
        // Stretched across the button's bottom edge. The width of -10 leaves 5 units free at
        // either side, and the bottom pivot makes the height extend upwards from the small offset.
        caption->setAnchors({0, 0}, {1, 0});
        caption->setPivot({0.5f, 0});
        caption->setSizeDelta({-10, 0.04f * kH});
        caption->setAnchoredPosition({0, 0.008f * kH});
        *labels[i] =
            label(caption, footerTabs[i].caption, static_cast<int>(kW / 24), Theme::current()[UiRole::OnBar]);
        auto* layout = b->gameObject()->addComponent<LibraryFooterBtnSetting>();
        layout->icon = icon;
        // This cast relies on the label stored in the same slot just above being an engine::Text;
        // storing another kind of graphic there would make it invalid.
        layout->label = static_cast<engine::Text*>(labels[i]->get());
        // Row 1 is the achievements tab. The choice goes by index, so if the rows are reordered
        // this number must change with them.
        if (i == 1) buildBadge(b, footerLayout);
    }
    // Runs after the loop, when the four buttons exist and each has its icon and label set for
    // layout.
    footerLayout->layOut(MenuFrame::of(*footerLayout));
}

// Builds the cover shown while loading: a background, a disc with an icon, a line of text and a
// row of dots. It takes the menu's root object because LoadingScreen keeps a reference to it in
// menuCanvas.
void buildLoadingScreen(engine::GameObject* menuRoot) {
    constexpr float kW = MenuFrame::kW, kH = MenuFrame::kH;
    engine::Canvas* canvas = rootCanvas("LoadingScreen", 50);
    auto* root = static_cast<RectTransform*>(canvas->transform());
    auto* loading = root->gameObject()->addComponent<LoadingScreen>();
    loading->menuCanvas = menuRoot;
    auto* background = ui("Background", root);
    background->stretchToParent();
    ThemeColor::bind(background->gameObject()->addComponent<engine::Image>(), UiRole::SurfaceSoft);
    const float d = kW / 3;
    auto* disc = ui("Disc", root);
    disc->setSizeDelta({d, d});
    disc->setAnchoredPosition({0, 0.08f * kH});
    auto* discImage = disc->gameObject()->addComponent<engine::Image>();
    discImage->setSprite(MenuArt::disc(static_cast<int>(d), {255, 255, 255, 255}));
    ThemeColor::bind(discImage, UiRole::Surface);
    auto* icon = ui("Icon", disc);
    icon->stretchToParent();
    // White is only a starting colour, since the binding puts the icon on the accent role. bind
    // returns the text it was given, which lets the icon font be set in the same expression.
    ThemeColor::bind(label(icon, MenuArt::icon(0xE40A), static_cast<int>(d / 2), engine::Color::white()),
                     UiRole::Accent)
        ->setFontId(MenuArt::kIconFont);
    auto* text = ui("text", root);
    text->setSizeDelta({kW, 0.08f * kH});
    text->setAnchoredPosition({0, -0.06f * kH});
    loading->text = ThemeColor::bind(
        label(text, "Loading...", LoadingScreen::kFontSize, engine::Color::white()), UiRole::Ink);
    auto* dots = ui("Dots", root);
    dots->setSizeDelta({kW / 3, kW / 24});
    dots->setAnchoredPosition({0, -0.13f * kH});
    // One colour per dot; the loop below runs to 5 and reads this table by index, so the two must
    // agree.
    const engine::Color32 hues[] = {
        {236, 84, 92}, {250, 168, 58}, {250, 220, 74}, {90, 190, 115}, {77, 140, 230}};
    const float dot = kW / 30;
    for (int i = 0; i < 5; ++i) {
        auto* r = ui("Dot", dots);
        r->setSizeDelta({dot, dot});
        // Subtracting 2 centres the five dots, spaced 1.8 dot widths apart: they sit at -3.6,
        // -1.8, 0, 1.8 and 3.6 widths from the middle.
        r->setAnchoredPosition({(static_cast<float>(i) - 2) * dot * 1.8f, 0});
        r->gameObject()->addComponent<engine::Image>()->setSprite(
            MenuArt::disc(static_cast<int>(dot), hues[i]));
    }
    // Added once the five dots are in place as children of this object.
    dots->gameObject()->addComponent<SplashPulse>();
}

// The guided first picture's offer (TutorialChecker on the manager's object); the calendar opens from the
// Achievements title bar as well as from the library's today card.
void buildTutorialOfferAndCalendar(GameManager* manager, engine::Canvas* libraryCanvas,
                                   engine::Canvas* popups, engine::GameObject* calendar) {
    auto* checker = manager->gameObject()->addComponent<TutorialChecker>();
    // The library component was put on the canvas object by buildLibraryScreen, so that must have
    // run before this lookup.
    checker->library = libraryCanvas->gameObject()->getComponent<Library>();
    buildTutorialPopup(popups->transform(), checker);
    // Found by path, so it depends on the achievement screen being built already and on both names
    // staying as they are. If nothing is found, the title bar simply gets no calendar button.
    if (engine::GameObject* bar = engine::GameObject::findIn("AchievementCanvas/TitleBlock", false))
        addCalendarButton(bar->transform(), calendar);
}

}  // namespace

void buildGameMenuScene(engine::Scene&) {
    // Kept in hand because the version popup, the announcement controller and the tutorial checker
    // are attached to it near the end.
    GameManager* manager = buildManagers();
    engine::Canvas* menuCanvas = rootCanvas("MenuCanvas", 0);
    auto* menu = static_cast<RectTransform*>(menuCanvas->transform());
    // Built ahead of the library because the today card's calendar button needs this object.
    engine::GameObject* calendar = buildCalendarScreen();
    // Only this screen starts enabled, so the menu opens on the library.
    engine::Canvas* libraryCanvas = screenCanvas("LibraryCanvas", menu, true);
    buildLibraryScreen(libraryCanvas, calendar);
    engine::Canvas* achievementCanvas = screenCanvas("AchievementCanvas", menu, false);
    buildAchievementScreen(achievementCanvas->transform(), achievementRows(), menu);
    engine::Canvas* myWorkCanvas = screenCanvas("MyWorkCanvas", menu, false);
    // Takes the library's object, so the library canvas must exist first.
    buildMyWorkScreen(myWorkCanvas->transform(), libraryCanvas->gameObject(), menu);
    engine::Canvas* settingCanvas = screenCanvas("SettingCanvas", menu, false);
    buildSettingScreen(settingCanvas->transform());

    auto* tabs = engine::GameObject::create("MenuUIController")->addComponent<MenuUIController>();
    tabs->LibraryCanvas = libraryCanvas;
    tabs->AchievementCanvas = achievementCanvas;
    tabs->MyWorkCanvas = myWorkCanvas;
    tabs->SettingCanvas = settingCanvas;
    // Fills in the controller's buttons, icons and captions. It must come before the focus scopes
    // below, which read libraryBtn.
    buildFooter(menu, tabs);
    // Escape or B on another tab goes back to the library, as a phone's back does on a home screen.
    for (engine::Canvas* screen : {achievementCanvas, myWorkCanvas, settingCanvas})
        engine::FocusScope::add(screen->gameObject(), tabs->libraryBtn.get());
    // A root canvas of its own at order 10 keeps the popups above every menu tab.
    engine::Canvas* popups = rootCanvas("PopupCanvas", 10);
    manager->versionPopup = buildVersionPopup(popups->transform());
    manager->announcementUpdateController = buildAnnouncementPanel(popups->transform());
    buildLoadingScreen(menu->gameObject());
    // Needs the library component, the achievement title bar, the popup canvas and the calendar,
    // so it waits until all four have been built.
    buildTutorialOfferAndCalendar(manager, libraryCanvas, popups, calendar);
    buildImportScreens();
    relayOutOnResize(menuCanvas);
    relayOutOnResize(popups);
}

}  // namespace hueworks
