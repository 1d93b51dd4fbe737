/*
 * Builds the import dialog and the help note as two modal windows on one canvas and wires their
 * controls to an ImportDialog component. The component sits on the canvas object, outside the
 * window it shows and hides, so it can still notice dropped files while that window is off.
 * buildDialog stores the widgets in the component's references, and the button and slider
 * callbacks reach back into its methods through a Ref they test first. Both windows start hidden:
 * openFile shows the dialog, and showImportHelp finds the note by its object path, so the names
 * used here matter.
 */
#include "menu/mywork/ImportDialogScreen.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/picture/ImageToPicture.h"
#include "menu/kit/MenuArt.h"
#include "menu/kit/ScreenKit.h"
#include "menu/mywork/ImportDialog.h"

namespace hueworks {

namespace {

using engine::RectTransform;
using engine::Vector2;
using namespace ScreenKit;

// Design units (a 1080-wide portrait design); the card fits the 1080-high landscape window too.
constexpr float kCardWidth = 960, kCardHeight = 1030, kInner = 880;
// The captions under the previews end at 120 + 320 + 6 + 50 = 496 and the grid row's 90-high
// controls begin at 545 - 45 = 500, so a taller preview means moving the rows down as well.
constexpr float kPreview = 320, kPreviewTop = 120;
// Rows by the centre's distance below the card's top.
constexpr float kGridRow = 545, kColoursRow = 640, kDetailRow = 765, kMessageRow = 815;
constexpr UiRole kQuiet = UiRole::Quiet;

// A full-window dim that takes the presses meant for the screens below, and a centred card on it.
RectTransform* modal(const std::string& name, engine::Transform* canvas, float height) {
    // The root with the dim is returned, not the card; callers fetch the card as the child named
    // "Window".
    RectTransform* root = fill(name, canvas);
    ThemeColor::bind(root->gameObject()->addComponent<engine::Image>(), UiRole::Dim);
    RectTransform* window = place("Window", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kCardWidth, height});
    engine::Ui::limitWidth(window, kCardWidth, 40);
    // Puts the height back after limitWidth while keeping whatever width that call settled on.
    window->setSizeDelta({window->sizeDelta().x, height});
    card(window, UiRole::Surface, 48);
    return root;
}

// A text whose box's top centre sits `top` below the card's top, `x` off its middle.
engine::Text* textAt(const std::string& name, RectTransform* window, Vector2 at, Vector2 size,
                     const std::string& text, int fontSize, Paint ink, bool bold = false) {
    engine::Text* t = label(name, window, size, text, fontSize, ink, engine::TextAnchor::MiddleCenter, bold);
    // Callers give distances downwards, while positions from the top anchor grow upwards, hence
    // the minus: a title at 40 is placed at -40.
    engine::Ui::anchor(t->rectTransform(), {0.5f, 1}, {0.5f, 1}, {at.x, -at.y}, size);
    t->setShrinkToFit(true);
    return t;
}

// The position is that of the button's centre, measured from the anchor. With the anchor at the
// card's top, {0.5f, 1}, y is negative; at the bottom edge, {0.5f, 0}, it is positive.
engine::Button* buttonAt(const std::string& name, RectTransform* window, Vector2 anchor, Vector2 pos,
                         Vector2 size, const std::string& caption, Paint fill, Paint ink,
                         std::function<void()> fn) {
    engine::Button* b = pillButton(name, window, size, caption, fill, ink, std::move(fn));
    engine::Ui::anchor(static_cast<RectTransform*>(b->transform()), anchor, {0.5f, 0.5f}, pos, size);
    return b;
}

engine::Image* preview(const std::string& name, RectTransform* window, float x, const char* caption) {
    // A light mat shows the picture's edge (its white frame) against the white card.
    RectTransform* mat =
        place(name + "Mat", window, {0.5f, 1}, {0.5f, 1}, {x, -kPreviewTop}, {kPreview, kPreview});
    card(mat, kQuiet, 24);
    mat->gameObject()->getComponent<engine::Image>()->setRaycastTarget(false);
    // The picture's frame is 320 - 40 = 280 square, which leaves 20 of mat on each side; an image
    // that is not square is fitted inside without stretching.
    RectTransform* frame =
        place(name, mat, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kPreview - 40, kPreview - 40});
    auto* image = frame->gameObject()->addComponent<engine::Image>();
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    textAt(name + "Caption", window, {x, kPreviewTop + kPreview + 6}, {kPreview, 50}, caption, 30,
           UiRole::MutedInk);
    return image;
}

// "Grid size  [-] ===o=== [+]  48": the slider, its two step buttons and the value.
struct SettingRow {
    engine::Slider* slider;
    engine::Text* value;
};
// The two buttons call `step` with -1 or 1 and the slider calls `set` with the full value, so one
// builder serves both the grid size and the colours. The value text stays empty until showSettings
// fills it.
SettingRow settingRow(const std::string& key, RectTransform* window, float top, const char* caption, int min,
                      int max, engine::Ref<ImportDialog> dialog, void (ImportDialog::*step)(int),
                      void (ImportDialog::*set)(int)) {
    const float y = -top;
    // Subtracting 45, half the box's height of 90, centres the label on the row: for 545 it spans
    // 500 to 590. Sideways it is centred at -440 + 120 = -320, so it starts at the inner edge,
    // -440.
    textAt(key + "Label", window, {-kInner / 2 + 120, top - 45}, {240, 90}, caption, 32, UiRole::Ink)
        ->setAlignment(engine::TextAnchor::MiddleLeft);
    // The returned callback copies everything it needs, as it is called long after this function
    // has returned.
    auto stepBy = [dialog, step](int by) {
        return [dialog, step, by] {
            if (dialog) (dialog.get()->*step)(by);
        };
    };
    // From left to right the controls span -185 to -95 (minus), -67 to 203 (slider), 230 to 320
    // (plus) and 330 to 440 (value), which ends at the inner edge.
    buttonAt(key + "Minus", window, {0.5f, 1}, {-140, y}, {90, 90}, "-", kQuiet, UiRole::Ink, stepBy(-1));
    buttonAt(key + "Plus", window, {0.5f, 1}, {275, y}, {90, 90}, "+", kQuiet, UiRole::Ink, stepBy(1));
    RectTransform* track = place(key + "Slider", window, {0.5f, 1}, {0.5f, 0.5f}, {68, y}, {270, 24});
    card(track, kQuiet, 12);
    auto* slider = track->gameObject()->addComponent<engine::Slider>();
    slider->setMinValue(static_cast<float>(min));
    slider->setMaxValue(static_cast<float>(max));
    // Whole steps make the listener's cast to int exact.
    slider->setWholeNumbers(true);
    RectTransform* handle = engine::Ui::rect("Handle", track, {44, 20});  // spans the track's height too
    card(handle, UiRole::Accent, 22);
    slider->setHandleRect(handle);
    // Added after the range is set, so a value change caused by the range does not reach the
    // dialog.
    slider->onValueChanged.addListener([dialog, set](float v) {
        if (dialog) (dialog.get()->*set)(static_cast<int>(v));
    });
    engine::Text* value =
        textAt(key + "Value", window, {385, top - 45}, {110, 90}, "", 34, UiRole::Ink, true);
    return {slider, value};
}

// "Detail  [Smooth] [Normal] [Fine]": three segments over the width of a setting row's controls.
void detailRow(RectTransform* window, float top, ImportDialog& dialog) {
    textAt("detailLabel", window, {-kInner / 2 + 120, top - 45}, {240, 90}, "Detail", 32, UiRole::Ink)
        ->setAlignment(engine::TextAnchor::MiddleLeft);
    const char* names[3] = {"detailSmooth", "detailNormal", "detailFine"};
    const char* captions[3] = {"Smooth", "Normal", "Fine"};
    // The same order as the captions and as detailBtns, whose index showSettings compares with the
    // enum's number.
    const ImportDetail details[3] = {ImportDetail::Smooth, ImportDetail::Normal, ImportDetail::Fine};
    engine::Ref<ImportDialog> self(&dialog);
    // The centres fall at -87, 127 and 341. At 196 wide the segments run from -185, the left edge
    // of the minus buttons above, to 439, with gaps of 18 between them.
    for (int i = 0; i < 3; ++i)
        dialog.detailBtns[i] = buttonAt(names[i], window, {0.5f, 1}, {-87.f + 214.f * i, -top}, {196, 80},
                                        captions[i], kQuiet, UiRole::Ink, [self, detail = details[i]] {
                                            if (self) self->setDetail(detail);
                                        });
}

void buildDialog(engine::Transform* canvas, ImportDialog& dialog) {
    RectTransform* root = modal("importDialog", canvas, kCardHeight);
    // The name must match the one modal gives the card.
    auto* window = static_cast<RectTransform*>(root->find("Window"));
    engine::Ref<ImportDialog> self(&dialog);
    textAt("title", window, {0, 40}, {kInner, 80}, "Import a picture", 46, UiRole::Ink, true);
    // Centred at -210 and 210, the 320-wide mats span -370 to -50 and 50 to 370.
    dialog.original = preview("originalImage", window, -210, "Your image");
    dialog.result = preview("resultImage", window, 210, "To colour");
    const SettingRow grid =
        settingRow("grid", window, kGridRow, "Grid size", ImportSettings::kMinGrid, ImportSettings::kMaxGrid,
                   self, &ImportDialog::changeGrid, &ImportDialog::setGrid);
    const SettingRow colours = settingRow("colours", window, kColoursRow, "Colours",
                                          ImportSettings::kMinColours, ImportSettings::kMaxColours, self,
                                          &ImportDialog::changeColours, &ImportDialog::setColours);
    dialog.gridSlider = grid.slider, dialog.gridValue = grid.value;
    dialog.coloursSlider = colours.slider, dialog.coloursValue = colours.value;
    // Starts at 686, just under the colours row's controls, which end at 640 + 45 = 685, and ends
    // at 722, above the detail segments that begin at 725. Its middle is the slider's, 68.
    dialog.coloursAdvice =
        textAt("coloursAdvice", window, {68, kColoursRow + 46}, {400, 36}, "", 24, UiRole::MutedInk);
    detailRow(window, kDetailRow, dialog);
    // This row is used as the top of the text box, which runs from 815 to 865: below the detail
    // segments, which end at 805, and above the bottom buttons, which begin at 1030 - 90 - 55 =
    // 885.
    dialog.message = textAt("message", window, {0, kMessageRow}, {kInner, 50}, "", 30, UiRole::MutedInk);
    engine::Button* cancel = buttonAt("cancelBtn", window, {0.5f, 0}, {-220, 90}, {380, 110}, "Cancel",
                                      kQuiet, UiRole::Ink, [self] {
                                          if (self) self->cancel();
                                      });
    engine::FocusScope::add(root->gameObject(), cancel);
    dialog.createBtn = buttonAt("createBtn", window, {0.5f, 0}, {220, 90}, {380, 110}, "Create",
                                UiRole::AccentFill, UiRole::OnAccent, [self] {
                                    if (self) self->create();
                                });
    // The dialog shows and hides the root, dim included. Switching off the card alone would leave
    // the dim taking presses meant for the screens below.
    dialog.window = root->gameObject();
    root->gameObject()->setActive(false);
}

// Needs no ImportDialog: its OK button hides the note through a Ref to the note's own root.
void buildHelp(engine::Transform* canvas) {
    RectTransform* root = modal("importHelp", canvas, 640);
    auto* window = static_cast<RectTransform*>(root->find("Window"));
    textAt("title", window, {0, 50}, {kInner, 80}, "Import your own picture", 46, UiRole::Ink, true);
    engine::Text* how =
        textAt("message", window, {0, 150}, {kInner - 40, 300},
               "Drop an image file (PNG, JPEG, BMP, GIF or WebP) on the game window: you choose "
               "its size, colours and detail, then colour it in My Pictures.\n\nOr start the game with\n"
               "hueworks --import FILE [--grid N] [--colours K] [--detail D]",
               32, UiRole::Ink);
    how->setWrap(true);
    engine::Ref<engine::GameObject> self(root->gameObject());
    engine::Button* ok = buttonAt("okBtn", window, {0.5f, 0}, {0, 90}, {380, 110}, "OK", UiRole::AccentFill,
                                  UiRole::OnAccent, [self] {
                                      if (self) self->setActive(false);
                                  });
    engine::FocusScope::add(root->gameObject(), ok);
    root->gameObject()->setActive(false);
}

}  // namespace

ImportDialog* buildImportScreens() {
    engine::Canvas* canvas = engine::Ui::canvas("ImportCanvas", 30);
    // Added before buildDialog runs, because that function writes the widgets into it.
    auto* dialog = canvas->gameObject()->addComponent<ImportDialog>();
    buildDialog(canvas->transform(), *dialog);
    buildHelp(canvas->transform());
    return dialog;
}

void showImportHelp() {
    // The note is inactive until shown, so the search has to reach inactive objects too. Before
    // buildImportScreens has run, nothing is found and nothing happens.
    if (auto* help = engine::GameObject::findIn("ImportCanvas/importHelp", false)) help->setActive(true);
}

}  // namespace hueworks
