/*
 * Builds the settings screen, the version popup and the announcement panel in code with
 * ScreenKit's helpers. Sizes are largely fractions of W() and H(), so the parts keep their
 * proportions. buildSettingScreen joins the switch panel and the version label under one titled
 * screen; the two popup builders stand apart and return the object or controller to work with. The
 * builders only create objects and hand references to controllers. The popup buttons' callbacks
 * check a Ref first, so a tap after the controller is gone does nothing.
 */
#include "menu/SettingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "menu/AnnouncementUpdateController.h"
#include "menu/MenuArt.h"
#include "menu/ScreenKit.h"
#include "menu/SettingController.h"
#include "menu/ShowAppVersion.h"
#include "menu/TitledScreen.h"
#include "menu/ToggleController.h"
#include "menu/VersionChecker.h"

namespace hueworks {

namespace {

using namespace ScreenKit;

// One switch of the panel: name becomes the row object's name, caption its visible text and glyph
// the icon font's code point.
struct SwitchEntry {
    const char* name;
    const char* caption;
    unsigned glyph;
};

// Rows are created in this order, and the panel's height follows from the number of entries.
constexpr SwitchEntry kSwitches[] = {{"HideFinishedToggle", "Hide finished pictures", 0xE8F5},
                                     {"MusicToggle", "Music", 0xE405},
                                     {"SoundToggle", "Sound effects", 0xE050},
                                     {"VibrationToggle", "Vibration", 0xE62D}};

// The off colours of track and handle, which buildSwitch paints directly; the colours for the on
// state go to the row's ToggleController.
constexpr engine::Color kTrackOff{0.86f, 0.84f, 0.89f, 1};
constexpr engine::Color kHandleOff{0.98f, 0.98f, 0.99f, 1};

// One switch row: child 0 the track (background image) with its handle, child 1 the label.
void buildSwitch(engine::Transform* panel, const SwitchEntry& entry, float rowHeight) {
    auto* row =
        place(entry.name, panel, {0.5f, 1}, {0.5f, 1}, {0, 0}, {W(), rowHeight});  // the panel's width
    // This image fills the row. The track, handle and disc give up raycasts, so a tap on them
    // reaches the row, where the Toggle sits.
    row->gameObject()->addComponent<engine::Image>()->setColor(engine::Color::white());
    auto* toggle = row->gameObject()->addComponent<engine::Toggle>();
    // Set without notifying, so building the row does not report a change; off also matches the
    // look built below.
    toggle->setIsOnWithoutNotify(false);
    // For a width of 1080 the track is 162 by 81 and the knob about 68, which leaves some 6.5
    // around it.
    const float trackW = 0.15f * W(), trackH = 0.075f * W(), knob = trackH - 0.012f * W();
    auto* track = place("Switch", row, {1, 0.5f}, {1, 0.5f}, {-0.06f * W(), 0}, {trackW, trackH});
    card(track, kTrackOff, trackH / 2)->setRaycastTarget(false);
    // The offset puts the handle's centre in the middle of the track's rounded left end, the off
    // position: at a width of 1080, (162 - 81) / 2 = 40.5 left of the track's centre.
    auto* handle =
        place("Handle", track, {0.5f, 0.5f}, {0.5f, 0.5f}, {-(trackW - trackH) / 2, 0}, {knob, knob});
    auto* handleImage = handle->gameObject()->addComponent<engine::Image>();
    // The sprite is plain white so that the image's tint alone decides the colour, for off and for
    // on.
    handleImage->setSprite(MenuArt::disc(static_cast<int>(knob), {255, 255, 255, 255}));
    handleImage->setColor(kHandleOff);
    handleImage->setRaycastTarget(false);
    const float iconSide = 0.1f * W();
    engine::Text* text = label("Label", row, {0.55f * W(), rowHeight}, entry.caption, font(W() / 1080 * 50),
                               MenuArt::kInk, engine::TextAnchor::MiddleLeft);
    auto* textRect = text->rectTransform();
    textRect->setAnchors({0, 0.5f}, {0, 0.5f});
    textRect->setPivot({0, 0.5f});
    // Margin, disc and gap add up to 0.06 + 0.1 + 0.04 = 0.2 W. At 0.55 W wide the label ends at
    // 0.75 W, short of the track, which starts at 0.79 W in a row W wide.
    textRect->setAnchoredPosition({0.06f * W() + iconSide + 0.04f * W(), 0});
    auto* badge = place("IconDisc", row, {0, 0.5f}, {0, 0.5f}, {0.06f * W(), 0}, {iconSide, iconSide});
    auto* disc = badge->gameObject()->addComponent<engine::Image>();
    // MenuArt::kTabSelectedBackground in bytes, as disc takes a Color32: 250 / 255 is 0.980.
    disc->setSprite(MenuArt::disc(static_cast<int>(iconSide), {250, 235, 230, 255}));
    disc->setRaycastTarget(false);
    icon("Icon", badge, entry.glyph, iconSide * 0.8f, MenuArt::kSelected)->rectTransform()->stretchToParent();
    auto* controller = row->gameObject()->addComponent<ToggleController>();
    controller->handle = handle;
    controller->backgroundActiveColor = MenuArt::kSelected;
    controller->handleActiveColor = engine::Color::white();
}

}  // namespace

SettingController* buildSettingPanel(engine::Transform* parent, float top) {
    const float rowHeight = 0.075f * H(), gap = 3;
    // Sets the panel's height together with the gaps between rows: with H at 1920 a row is 144, so
    // four rows and three gaps make 4 * 144 + 3 * 3 = 585.
    const int rows = static_cast<int>(std::size(kSwitches));
    // Across the screen on a phone; a centred column no wider than kPanelWidth in a wide window.
    auto* panel = place("SettingPanel", parent, {0.5f, 1}, {0.5f, 1}, {0, -top},
                        {0, rowHeight * rows + gap * (rows - 1)});
    engine::Ui::limitWidth(panel, kSettingPanelWidth, 0);
    auto* layout = panel->gameObject()->addComponent<engine::VerticalLayoutGroup>();
    layout->setSpacing(gap);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    // The group drives the rows' widths, so they follow the panel when it is limited, but leaves
    // the heights that buildSwitch gave them.
    layout->setChildControlSize(true, false);
    layout->setChildForceExpand(true, false);
    // The panel reads the settings into the switches before they start: it is created first.
    auto* controller = panel->gameObject()->addComponent<SettingController>();
    for (const SwitchEntry& entry : kSwitches) buildSwitch(panel, entry, rowHeight);
    return controller;
}

// Adds a small muted line whose anchor and pivot both sit at the parent's bottom centre, so it
// stays on that edge whatever the parent's height.
void buildAppVersionLabel(engine::Transform* parent) {
    engine::Text* text =
        label("AppVersion", parent, {W(), 0.04f * H()}, "Version", font(W() / 32), MenuArt::kMutedInk);
    text->rectTransform()->setAnchors({0.5f, 0}, {0.5f, 0});
    text->rectTransform()->setPivot({0.5f, 0});
    text->gameObject()->addComponent<ShowAppVersion>();
}

void buildSettingScreen(engine::Transform* canvas) {
    const TitledScreenParts parts =
        TitledScreen::build(canvas, "Settings", "Music, sound, vibration and more");
    // The panel hangs in the body, 0.03 H below its top, while the version label is pinned to the
    // bottom of the root, outside the panel's layout group.
    buildSettingPanel(parts.body, 0.03f * H());
    buildAppVersionLabel(parts.root);
}

// Builds the update popup hidden and returns its veil, the root that also carries the
// VersionChecker. Activating that one object shows the dim, the window and the buttons together.
engine::GameObject* buildVersionPopup(engine::Transform* popupCanvas) {
    auto* veil = fill("versionPopup", popupCanvas);
    veil->gameObject()->addComponent<engine::Image>()->setColor({0.1f, 0.08f, 0.14f, 0.55f});
    auto* checker = veil->gameObject()->addComponent<VersionChecker>();
    engine::Ref<VersionChecker> self(checker);
    const float ww = 0.8f * W(), wh = 0.62f * W();
    auto* window = place("Window", veil, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {ww, wh});
    card(window, engine::Color::white(), ww / 14);
    // Anchored to the window's top edge by its own centre, so half of the disc, 0.09 W, stands
    // above the card.
    auto* badge = place("IconDisc", window, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0.18f * W(), 0.18f * W()});
    // The disc's colour is MenuArt::kSelected in bytes: 222 / 255 is 0.871 and 133 / 255 is 0.522.
    badge->gameObject()->addComponent<engine::Image>()->setSprite(
        MenuArt::disc(static_cast<int>(0.18f * W()), {222, 133, 222, 255}));
    icon("Icon", badge, 0xE923, 0.12f * W(), engine::Color::white())->rectTransform()->stretchToParent();
    auto* title = label("Title", window, {ww, 0.09f * W()}, "Update available", font(W() / 18), MenuArt::kInk,
                        engine::TextAnchor::MiddleCenter, true);
    title->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
    title->rectTransform()->setAnchoredPosition({0, -0.16f * W()});
    auto* message =
        label("Message", window, {ww - 0.1f * W(), 0.12f * W()},
              "A new version of Hueworks is ready in the store.", font(W() / 28), MenuArt::kMutedInk);
    message->rectTransform()->setAnchoredPosition({0, 0.02f * W()});
    const engine::Vector2 button{0.32f * W(), 0.11f * W()};
    auto* later =
        pillButton("cancelBtn", window, button, "Later", {0.93f, 0.92f, 0.95f, 1}, MenuArt::kInk, [self] {
            if (self) self->cancelBtn();
        });
    auto* laterRect = static_cast<engine::RectTransform*>(later->transform());
    laterRect->setAnchors({0.5f, 0}, {0.5f, 0});
    // The two buttons sit 0.18 W to either side of the middle, so 0.36 W apart; at 0.32 W wide
    // each, 0.04 W stays free between them.
    laterRect->setAnchoredPosition({-0.18f * W(), 0.1f * W()});
    auto* update =
        pillButton("updateBtn", window, button, "Update", MenuArt::kSelected, engine::Color::white(), [self] {
            if (self) self->updateBtn();
        });
    auto* updateRect = static_cast<engine::RectTransform*>(update->transform());
    updateRect->setAnchors({0.5f, 0}, {0.5f, 0});
    updateRect->setAnchoredPosition({0.18f * W(), 0.1f * W()});
    veil->gameObject()->setActive(false);
    return veil->gameObject();
}

// Builds the announcement panel and returns its controller. Unlike the version popup, the
// controller sits on a holder that stays active, and only the veil beneath it is switched off
// here; the panel is left active. The controller has its references to the veil, the panel and the
// text rectangle by the time this returns.
AnnouncementUpdateController* buildAnnouncementPanel(engine::Transform* popupCanvas) {
    auto* holder = fill("AnnouncementUpdate", popupCanvas);
    auto* controller = holder->gameObject()->addComponent<AnnouncementUpdateController>();
    // A dim over the home screen while the panel shows: the panel is read and closed first.
    auto* veil = fill("Veil", holder);
    veil->gameObject()->addComponent<engine::Image>()->setColor({0.1f, 0.08f, 0.14f, 0.55f});
    veil->gameObject()->setActive(false);
    controller->veil = veil->gameObject();
    engine::Ref<AnnouncementUpdateController> self(controller);
    auto* panel =
        place("announcementUpdate", holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.8f * W(), 0.25f * H()});
    card(panel, engine::Color::white(), 0.05f * W());
    controller->announcementUpdate = panel->gameObject();
    // Child 0: the text, the panel less 100 pixels each way.
    engine::Text* text = label("content", panel, {0.8f * W() - 100, 0.25f * H() - 100}, "",
                               font(W() / 1080 * 36), MenuArt::kInk, engine::TextAnchor::MiddleCenter);
    controller->content = text->rectTransform();
    // Created after the text, which has to stay child 0. It straddles the panel's top edge, and a
    // radius of half its height gives it fully round ends.
    auto* ribbon = place("Title", panel, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0.42f * W(), 0.09f * W()});
    card(ribbon, MenuArt::kSelected, 0.045f * W());
    label("Text", ribbon, {0.42f * W(), 0.09f * W()}, "What's new", font(W() / 24), engine::Color::white(),
          engine::TextAnchor::MiddleCenter, true);
    auto* ok = pillButton("closeBtn", panel, {0.3f * W(), 0.1f * W()}, "Got it", MenuArt::kSelected,
                          engine::Color::white(), [self] {
                              if (self) self->onBackBtn();
                          });
    auto* okRect = static_cast<engine::RectTransform*>(ok->transform());
    okRect->setAnchors({0.5f, 0}, {0.5f, 0});
    okRect->setPivot({0.5f, 0.5f});
    // With the centre pivot on the panel's bottom edge, half of the button's 0.1 W height hangs
    // below the card.
    okRect->setAnchoredPosition({0, 0});
    return controller;
}

}  // namespace hueworks
