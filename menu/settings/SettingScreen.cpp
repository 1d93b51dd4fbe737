/*
 * Builds the settings screen, its two panels, the version label, the update popup and the
 * announcement out of code, with no scene data. Each row is put together by row, which lets the
 * caller add the control first; group wraps the rows in a heading and a panel of fixed height. The
 * controllers find their rows and the rows' parts by child index and object name, so the order of
 * creation and the names are part of the behaviour. Positions given here are for one column, and
 * SettingPanelsLayout refits them to the window.
 */
#include "menu/settings/SettingScreen.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/storage/DisplaySettings.h"
#include "game/theme/Theme.h"
#include "game/theme/ThemeColor.h"
#include "menu/kit/MenuArt.h"
#include "menu/kit/MenuFrame.h"
#include "menu/kit/ScreenKit.h"
#include "menu/kit/TitledScreen.h"
#include "menu/kit/UIManager.h"
#include "menu/settings/AnnouncementUpdateController.h"
#include "menu/settings/DisplaySettingController.h"
#include "menu/settings/NumberSizeControl.h"
#include "menu/settings/SettingController.h"
#include "menu/settings/SettingPanelsLayout.h"
#include "menu/settings/ShowAppVersion.h"
#include "menu/settings/ToggleController.h"
#include "menu/settings/VersionChecker.h"

namespace hueworks {

namespace {

using namespace ScreenKit;

// What sets one row apart. The name becomes the row object's name, and for a switch it is also the
// key that ToggleController passes to its panel's setSetting, so it is more than a label.
struct RowEntry {
    const char* name;
    const char* caption;
    unsigned glyph;
};

// The order matters: row i becomes child i of the panel, and SettingController pairs child i with
// listSetting[i]. Moving an entry would make its switch read and write another setting.
constexpr RowEntry kPlayRows[] = {{"HideFinishedToggle", "Hide finished pictures", 0xE8F5},
                                  {"MusicToggle", "Music", 0xE405},
                                  {"SoundToggle", "Sound effects", 0xE050},
                                  {"VibrationToggle", "Vibration", 0xE62D}};
// These rows are built one by one in buildDisplayPanel, since the number size row among them is no
// switch.
constexpr RowEntry kNightRow{"nightModeToggle", "Night mode", 0xE51C};
constexpr RowEntry kColorBlindRow{"colorBlindToggle", "Colour-blind help", 0xEB37};
constexpr RowEntry kNumberSizeRow{"numberSizeToggle", "Number size", 0xE245};
constexpr RowEntry kReducedMotionRow{"reducedMotionToggle", "Reduce motion", 0xE9C0};

constexpr float kRowHeight = SettingPanelsLayout::kRowHeight, kRowGap = 3;
// The same shares of the width as the roomy case of SettingPanelsLayout::placeRow; change them
// together, or the rows will not line up with what is built here.
constexpr float kEdge = 0.06f * MenuFrame::kW;     // the icon's and the control's margin
constexpr float kIconSide = 0.1f * MenuFrame::kW;  // the icon's disc
constexpr float kTrackW = 0.15f * MenuFrame::kW, kTrackH = 0.075f * MenuFrame::kW;
constexpr float kSegment = 108, kSegmentGap = 6;  // the number size's segments

// A row of a panel: its surface, then (after the caller's child 0, the control at the right) the label
// stretched between the icon and the control, and the icon in its disc (SettingPanelsLayout::placeRow).
engine::RectTransform* row(engine::Transform* panel, const RowEntry& entry,
                           const std::function<void(engine::RectTransform*)>& control) {
    auto* r = place(entry.name, panel, {0.5f, 1}, {0.5f, 1}, {0, 0}, {W(), kRowHeight});  // the panel's width
    ThemeColor::bind(r->gameObject()->addComponent<engine::Image>(), UiRole::Surface);
    // Runs before the label is made so that the control is child 0 and the label child 1. placeRow
    // measures child 0, and ToggleController::setUpUI sets the font size of child 1.
    control(r);
    engine::Text* text = label("Label", r, {0, kRowHeight}, entry.caption, font(W() / 1080 * 50), UiRole::Ink,
                               engine::TextAnchor::MiddleLeft);
    text->setWrap(true);
    text->setShrinkToFit(true);
    // Anchored to all four sides, the label takes its size from its offsets, which placeRow sets
    // as distances from the row's edges.
    text->rectTransform()->setAnchors({0, 0}, {1, 1});
    auto* badge = place("IconDisc", r, {0, 0.5f}, {0, 0.5f}, {kEdge, 0}, {kIconSide, kIconSide});
    disc(badge, UiRole::SurfaceSoft);
    icon("Icon", badge, entry.glyph, kIconSide * 0.8f, UiRole::Accent)->rectTransform()->stretchToParent();
    // Comes last because placeRow looks the parts up by name and skips those it does not find.
    SettingPanelsLayout::placeRow(*r, false);
    return r;
}

// A switch row: child 0 the track (background image) with its handle, child 1 the label.
void buildSwitch(engine::Transform* panel, const RowEntry& entry) {
    // Filled in by the lambda below. row calls it before returning, so the captured reference is
    // still valid then and the handle is known when the controller needs it.
    engine::RectTransform* handle = nullptr;
    engine::RectTransform* r = row(panel, entry, [&](engine::RectTransform* rowRect) {
        auto* toggle = rowRect->gameObject()->addComponent<engine::Toggle>();
        // Just a starting state; on the play panel, importSetting puts the stored value in
        // afterwards.
        toggle->setIsOnWithoutNotify(false);
        const float knob = kTrackH - 0.012f * W();
        auto* track = place("Switch", rowRect, {1, 0.5f}, {1, 0.5f}, {-kEdge, 0}, {kTrackW, kTrackH});
        // Coloured by the switch's controller (on or off, day or night), not bound to one role.
        auto* trackImage = track->gameObject()->addComponent<engine::Image>();
        // Plain white art, with the colour set on the image, so one sprite serves on and off, day
        // and night.
        trackImage->setSprite(MenuArt::roundedRect(static_cast<int>(kTrackW), static_cast<int>(kTrackH),
                                                   static_cast<int>(kTrackH / 2), {255, 255, 255, 255}));
        trackImage->setColor(Theme::current()[UiRole::Track]);
        // The Toggle sits on the row, so the track and the handle leave the clicks to it.
        trackImage->setRaycastTarget(false);
        // Starts at the centre of the track's left round end, (0.15 - 0.075) / 2 = 0.0375 of the
        // design width left of the middle. Being anchored to the track's centre is what lets
        // ToggleController get the on position by negating this one.
        handle =
            place("Handle", track, {0.5f, 0.5f}, {0.5f, 0.5f}, {-(kTrackW - kTrackH) / 2, 0}, {knob, knob});
        auto* handleImage = handle->gameObject()->addComponent<engine::Image>();
        handleImage->setSprite(MenuArt::disc(static_cast<int>(knob), {255, 255, 255, 255}));
        handleImage->setColor(Theme::current()[UiRole::Handle]);
        handleImage->setRaycastTarget(false);
    });
    auto* controller = r->gameObject()->addComponent<ToggleController>();
    controller->handle = handle;
    // With this set, ToggleController::start reads all four colours from the theme, so the two
    // active colours given below hold only until then.
    controller->followsTheme = true;
    const Theme& theme = Theme::current();
    controller->backgroundActiveColor = theme[UiRole::Accent];
    controller->handleActiveColor = theme[UiRole::OnAccent];
}

// The number size row: three segments naming the sizes; a click on the row steps on.
void buildNumberSize(engine::Transform* panel) {
    // 3 * 108 + 2 * 6 = 336 units. placeRow reads this width from child 0 to end the label before
    // the segments.
    const float width = 3 * kSegment + 2 * kSegmentGap;
    NumberSizeControl* control = nullptr;
    row(panel, kNumberSizeRow, [&](engine::RectTransform* r) {
        auto* sizes = place("Sizes", r, {1, 0.5f}, {1, 0.5f}, {-kEdge, 0}, {width, kTrackH});
        control = r->gameObject()->addComponent<NumberSizeControl>();
        // The click listeners hold this Ref by value and test it before use, because they outlive
        // this function and its local pointer.
        engine::Ref<NumberSizeControl> self(control);
        r->gameObject()->addComponent<engine::Button>()->onClick.addListener([self] {
            if (self) self->next();
        });
        // Must be in the order of the enum's integer values: NumberSizeControl::show fills
        // faces[i] when i equals the size as an int, while a click on segment i stores kSizes[i].
        constexpr NumberSize kSizes[] = {NumberSize::Small, NumberSize::Normal, NumberSize::Large};
        constexpr const char* kNames[] = {"Small", "Normal", "Large"};
        for (int i = 0; i < 3; ++i) {
            const NumberSize size = kSizes[i];
            // The left edges come out at 0, 114 and 228, and the third segment ends at 336, the
            // full width of the strip.
            auto* segment = place(DisplaySettings::numberSizeName(size), sizes, {0, 0.5f}, {0, 0.5f},
                                  {i * (kSegment + kSegmentGap), 0}, {kSegment, kTrackH});
            // The role given here is a first value; NumberSizeControl::show binds the face and the
            // sample anew for the size chosen.
            control->faces[i] = card(segment, UiRole::Quiet, kTrackH / 2);
            segment->gameObject()->addComponent<engine::Button>()->onClick.addListener([self, size] {
                if (self) self->choose(size);
            });
            engine::Text* sample = label("Text", segment, {kSegment, kTrackH}, kNames[i], 28, UiRole::Ink,
                                         engine::TextAnchor::MiddleCenter, true);
            sample->rectTransform()->stretchToParent();
            // Eight units free at each side leave the word 108 - 16 = 92 units, and it shrinks
            // rather than wraps when that is too narrow.
            sample->rectTransform()->setOffsetMin({8, 0});
            sample->rectTransform()->setOffsetMax({-8, 0});
            sample->setWrap(false);
            sample->setShrinkToFit(true);
            control->samples[i] = sample;
        }
    });
}

// A titled group: the heading over a panel of rows (the panel's children are its rows only).
engine::RectTransform* group(const char* name, engine::Transform* parent, const char* heading,
                             const char* panelName, int rows, engine::RectTransform** panelOut) {
    // Four rows give 4 * 125 + 3 * 3 = 509 units, and with the heading of 64 the group is 573
    // high. SettingPanelsLayout::arrange relies on that height to put the second group under the
    // first.
    const float panelHeight = rows * kRowHeight + (rows - 1) * kRowGap;
    auto* g =
        place(name, parent, {0.5f, 1}, {0.5f, 1}, {0, 0}, {W(), SettingPanelsLayout::kHeading + panelHeight});
    engine::Text* title = label("Heading", g, {0, SettingPanelsLayout::kHeading}, heading, font(W() / 30),
                                UiRole::MutedInk, engine::TextAnchor::MiddleLeft, true);
    title->rectTransform()->setAnchors({0, 1}, {1, 1});
    title->rectTransform()->setPivot({0.5f, 1});
    // The left offset is the roomy one; placeRows changes it in two columns and keeps the vertical
    // offset set here.
    title->rectTransform()->setOffsetMin({kEdge, -SettingPanelsLayout::kHeading});
    title->rectTransform()->setOffsetMax({-kEdge, 0});
    auto* panel =
        place(panelName, g, {0.5f, 1}, {0.5f, 1}, {0, -SettingPanelsLayout::kHeading}, {0, panelHeight});
    panel->setAnchors({0, 1}, {1, 1});
    // Between side anchors a width of 0 means as wide as the group, so the panel follows when
    // arrange resizes the group.
    panel->setSizeDelta({0, panelHeight});
    auto* layout = panel->gameObject()->addComponent<engine::VerticalLayoutGroup>();
    layout->setSpacing(kRowGap);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    // The layout sets the rows' width but not their height, so each keeps its kRowHeight and the
    // sum in panelHeight holds.
    layout->setChildControlSize(true, false);
    layout->setChildForceExpand(true, false);
    *panelOut = panel;
    return g;
}

}  // namespace

SettingController* buildSettingPanel(engine::Transform* parent, float top) {
    engine::RectTransform* panel = nullptr;
    engine::RectTransform* play = group("PlayGroup", parent, "Play and sound", "SettingPanel",
                                        static_cast<int>(std::size(kPlayRows)), &panel);
    play->setAnchoredPosition({0, -top});
    // The panel reads the settings into the switches before they start: it is created first.
    auto* controller = panel->gameObject()->addComponent<SettingController>();
    for (const RowEntry& entry : kPlayRows) buildSwitch(panel, entry);
    return controller;
}

DisplaySettingController* buildDisplayPanel(engine::Transform* parent, float top) {
    engine::RectTransform* panel = nullptr;
    // The row count has to match the rows added below, as the panel's height is worked out from it
    // and not from the children.
    engine::RectTransform* display = group("DisplayGroup", parent, "Display", "DisplayPanel", 4, &panel);
    display->setAnchoredPosition({0, -top});
    auto* controller = panel->gameObject()->addComponent<DisplaySettingController>();
    buildSwitch(panel, kNightRow);
    buildSwitch(panel, kColorBlindRow);
    buildNumberSize(panel);
    buildSwitch(panel, kReducedMotionRow);
    return controller;
}

SettingPanelsLayout* buildSettingPanels(engine::Transform* parent, float top) {
    SettingController* play = buildSettingPanel(parent, top);
    // Both groups start at the same top and so overlap until arrange has run; whoever builds the
    // panels must see to a layout pass.
    DisplaySettingController* display = buildDisplayPanel(parent, top);
    auto* layout = parent->gameObject()->addComponent<SettingPanelsLayout>();
    layout->top = top;
    // The controllers sit on the inner panels, while the layout moves the groups around them,
    // heading included; hence the parent.
    layout->play = static_cast<engine::RectTransform*>(play->transform()->parent());
    layout->display = static_cast<engine::RectTransform*>(display->transform()->parent());
    return layout;
}

void buildAppVersionLabel(engine::Transform* parent) {
    engine::Text* text =
        label("AppVersion", parent, {W(), 0.04f * H()}, "Version", font(W() / 32), UiRole::MutedInk);
    text->rectTransform()->setAnchors({0.5f, 0}, {0.5f, 0});
    text->rectTransform()->setPivot({0.5f, 0});
    // Replaces the placeholder text on start and lifts the label to its height above the bottom
    // edge.
    text->gameObject()->addComponent<ShowAppVersion>();
}

void buildSettingScreen(engine::Transform* canvas) {
    const TitledScreenParts parts = TitledScreen::build(canvas, "Settings", "Sound, display and more");
    // Laid out right here with the current frame, which parts the two overlapping groups and picks
    // one column or two.
    buildSettingPanels(parts.body, SettingPanelsLayout::kTop)->layOut(MenuFrame::of(*parts.layout));
    buildAppVersionLabel(parts.root);
}

engine::GameObject* buildVersionPopup(engine::Transform* popupCanvas) {
    auto* veil = fill("versionPopup", popupCanvas);
    ThemeColor::bind(veil->gameObject()->addComponent<engine::Image>(), UiRole::Dim);
    auto* checker = veil->gameObject()->addComponent<VersionChecker>();
    engine::Ref<VersionChecker> self(checker);
    const float ww = 0.8f * W(), wh = 0.62f * W();
    auto* window = place("Window", veil, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {ww, wh});
    card(window, UiRole::Surface, ww / 14);
    // Its centre is on the window's top edge, so half of the disc, 0.09 of the width, stands out
    // above the window.
    auto* badge = place("IconDisc", window, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0.18f * W(), 0.18f * W()});
    disc(badge, UiRole::AccentFill);
    icon("Icon", badge, 0xE923, 0.12f * W(), UiRole::OnAccent)->rectTransform()->stretchToParent();
    auto* title = label("Title", window, {ww, 0.09f * W()}, "Update available", font(W() / 18), UiRole::Ink,
                        engine::TextAnchor::MiddleCenter, true);
    title->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
    title->rectTransform()->setAnchoredPosition({0, -0.16f * W()});
    auto* message =
        label("Message", window, {ww - 0.1f * W(), 0.12f * W()},
              "A new version of Hueworks is ready in the store.", font(W() / 28), UiRole::MutedInk);
    message->rectTransform()->setAnchoredPosition({0, 0.02f * W()});
    const engine::Vector2 button{0.32f * W(), 0.11f * W()};
    auto* later = pillButton("cancelBtn", window, button, "Later", UiRole::Quiet, UiRole::Ink, [self] {
        if (self) self->cancelBtn();
    });
    auto* laterRect = static_cast<engine::RectTransform*>(later->transform());
    laterRect->setAnchors({0.5f, 0}, {0.5f, 0});
    // The buttons are 0.32 of the width each and their centres 0.36 apart, which leaves 0.04
    // between them.
    laterRect->setAnchoredPosition({-0.18f * W(), 0.1f * W()});
    auto* update =
        pillButton("updateBtn", window, button, "Update", UiRole::AccentFill, UiRole::OnAccent, [self] {
            if (self) self->updateBtn();
        });
    auto* updateRect = static_cast<engine::RectTransform*>(update->transform());
    updateRect->setAnchors({0.5f, 0}, {0.5f, 0});
    updateRect->setAnchoredPosition({0.18f * W(), 0.1f * W()});
    engine::FocusScope::add(veil->gameObject(), later);
    // The popup is hidden as a whole through its veil, so whoever shows it has to activate this
    // returned object.
    veil->gameObject()->setActive(false);
    return veil->gameObject();
}

AnnouncementUpdateController* buildAnnouncementPanel(engine::Transform* popupCanvas) {
    auto* holder = fill("AnnouncementUpdate", popupCanvas);
    // The controller is on the holder, not on the veil or the panel, so switching either of those
    // off leaves it active.
    auto* controller = holder->gameObject()->addComponent<AnnouncementUpdateController>();
    // A dim over the home screen while the panel shows: the panel is read and closed first.
    auto* veil = fill("Veil", holder);
    ThemeColor::bind(veil->gameObject()->addComponent<engine::Image>(), UiRole::Dim);
    veil->gameObject()->setActive(false);
    controller->veil = veil->gameObject();
    engine::Ref<AnnouncementUpdateController> self(controller);
    auto* panel =
        place("announcementUpdate", holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.8f * W(), 0.25f * H()});
    card(panel, UiRole::Surface, 0.05f * W());
    controller->announcementUpdate = panel->gameObject();
    // Child 0: the text, the panel less 100 pixels each way.
    engine::Text* text = label("content", panel, {0.8f * W() - 100, 0.25f * H() - 100}, "",
                               font(W() / 1080 * 36), UiRole::Ink, engine::TextAnchor::MiddleCenter);
    controller->content = text->rectTransform();
    auto* ribbon = place("Title", panel, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0.42f * W(), 0.09f * W()});
    card(ribbon, UiRole::AccentFill, 0.045f * W());
    label("Text", ribbon, {0.42f * W(), 0.09f * W()}, "What's new", font(W() / 24), UiRole::OnAccent,
          engine::TextAnchor::MiddleCenter, true);
    auto* ok = pillButton("closeBtn", panel, {0.3f * W(), 0.1f * W()}, "Got it", UiRole::AccentFill,
                          UiRole::OnAccent, [self] {
                              if (self) self->onBackBtn();
                          });
    auto* okRect = static_cast<engine::RectTransform*>(ok->transform());
    okRect->setAnchors({0.5f, 0}, {0.5f, 0});
    okRect->setPivot({0.5f, 0.5f});
    // With the pivot at its middle, the button straddles the panel's bottom edge, 0.05 of the
    // width on either side, as the ribbon does at the top.
    okRect->setAnchoredPosition({0, 0});
    engine::FocusScope::add(holder->gameObject(), ok);
    return controller;
}

}  // namespace hueworks
