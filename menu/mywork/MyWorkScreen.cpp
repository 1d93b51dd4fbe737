/*
 * Builds the My Work screen, with its "In progress" and "Done" sections, and the popup of options
 * for a picture. buildSection makes the widgets of one section and stores them in its grid, which
 * fills itself later, once its canvas shows. Both sections also register with a shared
 * MyWorkSizeControl, so its layOut call comes after them. The popup is built last and receives
 * both grids, and its buttons call back into selectionPopup through Refs tested at the time of the
 * click. Most sizes are fractions of W(), so the proportions hold when it changes.
 */
#include "menu/mywork/MyWorkScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "menu/kit/MenuArt.h"
#include "menu/kit/MenuFrame.h"
#include "menu/kit/ScreenKit.h"
#include "menu/kit/TitledScreen.h"
#include "menu/library/Library.h"
#include "menu/library/PictureTile.h"
#include "menu/mywork/DoneController.h"
#include "menu/mywork/ImportDialogScreen.h"
#include "menu/mywork/InProgressControl.h"
#include "menu/mywork/InProgressGridLayoutControl.h"
#include "menu/mywork/MyWorkSizeControl.h"
#include "menu/mywork/MyWorkUI.h"
#include "menu/mywork/selectionPopup.h"

namespace hueworks {

namespace {

using namespace ScreenKit;

// What differs between the two sections: `label` and `scroll` name the objects, while `caption`
// and `empty` are texts the player reads.
struct Section {
    const char* label;
    const char* caption;
    const char* scroll;
    const char* empty;
    unsigned glyph;
};

// A section title over a scroll area whose content is a tile grid; MyWorkSizeControl places both.
void buildSection(engine::Transform* body, const Section& s, MyWorkGrid* grid, Library* library,
                  MyWorkSizeControl* sizes) {
    engine::Text* title = label(s.label, body, {0, MyWorkSizeControl::kLabelHeight}, s.caption,
                                font(W() / 18), UiRole::Ink, engine::TextAnchor::MiddleLeft, true);
    auto* scroll = engine::Ui::rect(s.scroll, body);
    // The clear image draws nothing, but it gives the area something to hit, so a drag that starts
    // in a gap between tiles can scroll too.
    scroll->gameObject()->addComponent<engine::Image>()->setColor(engine::Color::clear());
    scroll->gameObject()->addComponent<engine::RectMask>();
    auto* scrollRect = scroll->gameObject()->addComponent<engine::ScrollRect>();
    scrollRect->setAxes(false, true);
    scrollRect->setScrollSensitivity(40);
    // Built with no size of its own; the grid's sizeContent sets the anchors, width and height
    // once the tiles are counted.
    auto* content = place("Content", scroll, {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* layout = content->gameObject()->addComponent<engine::GridLayoutGroup>();
    layout->setConstraint(engine::GridConstraint::FixedColumnCount, 2);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    content->gameObject()->addComponent<InProgressGridLayoutControl>();
    scrollRect->setContent(content);
    // The hint spans the section less its margins, no wider than the phone design's.
    auto* hint = place("EmptyHint", scroll, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0.2f * W()});
    engine::Ui::limitWidth(hint, 0.8f * W(), 0.05f * W());
    // With W() at 1000 the disc is 120 across and the text starts at 120 + 40 = 160 from the
    // hint's left edge, in a hint at most 800 wide.
    const float disc = 0.12f * W();
    auto* badge = place("IconDisc", hint, {0, 0.5f}, {0, 0.5f}, {0, 0}, {disc, disc});
    ScreenKit::disc(badge, UiRole::SurfaceSoft);
    icon("Icon", badge, s.glyph, 0.7f * disc, UiRole::Accent)->rectTransform()->stretchToParent();
    engine::Text* text = label("Text", hint, {0, 0}, s.empty, font(W() / 28), UiRole::MutedInk,
                               engine::TextAnchor::MiddleLeft);
    text->rectTransform()->setAnchors({0, 0}, {1, 1});
    text->rectTransform()->setOffsetMin({disc + 0.04f * W(), 0});
    text->rectTransform()->setOffsetMax({0, 0});
    // createBtns gives up without gridContent or pictureHolder, and ShowInProgress without a
    // library, so these must be set before the grid's first scan. The scroll area supplies the
    // width the columns are worked out from.
    grid->gridContent = content;
    grid->gridScrollArea = scroll;
    grid->pictureHolder = [](engine::Transform* parent) { return PictureTile::build(parent); };
    grid->library = library;
    grid->emptyHint = hint->gameObject();
    // Both lists grow by one entry per section, so the same index in each belongs to the same
    // section.
    sizes->labels.emplace_back(title);
    sizes->scrolls.emplace_back(scroll);
}

// The button hangs from the window's top middle, so y is negative and a larger distance puts it
// lower. A glyph of 0 means no icon; otherwise the icon sits 0.2 W() left of the centre, inside
// the button's half width of 0.275 W().
engine::Button* popupButton(const char* name, engine::Transform* window, float y, const char* caption,
                            unsigned glyph, Paint fillColor, Paint ink, std::function<void()> fn) {
    engine::Button* b =
        pillButton(name, window, {0.55f * W(), 0.12f * W()}, caption, fillColor, ink, std::move(fn));
    auto* rt = static_cast<engine::RectTransform*>(b->transform());
    rt->setAnchors({0.5f, 1}, {0.5f, 1});
    rt->setAnchoredPosition({0, y});
    if (glyph)
        icon("Icon", rt, glyph, 0.08f * W(), ink)->rectTransform()->setAnchoredPosition({-0.2f * W(), 0});
    return b;
}

// The question Remove asks before a picture of the player's own goes for good.
void buildRemoveConfirm(engine::RectTransform* root, selectionPopup* popup) {
    engine::Ref<selectionPopup> self(popup);
    // Has the same centre and the same 0.6 W() square as popupWindow, so the question takes the
    // place of the options on screen.
    auto* confirm =
        place("removeConfirm", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.6f * W(), 0.6f * W()});
    card(confirm, UiRole::Surface, 0.05f * W());
    engine::Text* title = label("Title", confirm, {0.55f * W(), 0.14f * W()}, "Remove this picture?",
                                font(W() / 24), UiRole::Ink, engine::TextAnchor::MiddleCenter, true);
    title->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
    title->rectTransform()->setAnchoredPosition({0, -0.09f * W()});
    // Starts without text; the popup holds it as removeMessage.
    engine::Text* message = label("Message", confirm, {0.52f * W(), 0.16f * W()}, "", font(W() / 32),
                                  UiRole::MutedInk, engine::TextAnchor::MiddleCenter);
    message->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
    message->rectTransform()->setAnchoredPosition({0, -0.23f * W()});
    popup->removeMessage = message;
    // Remove and Keep are 0.135 W() apart and 0.12 W() high. With W() at 1000 they sit at -385 and
    // -520, which leaves 15 between them.
    popupButton("confirmRemoveBtn", confirm, -0.385f * W(), "Remove", 0xE92B, UiRole::Danger,
                UiRole::OnAccent, [self] {
                    if (self) self->confirmRemoveClick();
                });
    engine::Button* keep =
        popupButton("keepBtn", confirm, -0.52f * W(), "Keep", 0, UiRole::Quiet, UiRole::Ink, [self] {
            if (self) self->keepBtnClick();
        });
    // The question has a focus scope of its own, and it is given Keep, the choice that removes
    // nothing.
    engine::FocusScope::add(confirm->gameObject(), keep);
    popup->removeConfirm = confirm->gameObject();
    confirm->gameObject()->setActive(false);
}

}  // namespace

engine::GameObject* buildSelectionPopup(engine::Transform* parent, engine::GameObject* libraryCanvas) {
    auto* root = fill("selectionPopup", parent);
    auto* canvas = root->gameObject()->addComponent<engine::Canvas>();
    // Gives the popup a sorting order of its own instead of its parent's, so it does not depend on
    // where in the tree it is attached.
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(20);
    ThemeColor::bind(root->gameObject()->addComponent<engine::Image>(), UiRole::Dim);
    auto* popup = root->gameObject()->addComponent<selectionPopup>();
    popup->canvas = canvas;
    popup->libraryCanvas = libraryCanvas;
    engine::Ref<selectionPopup> self(popup);
    auto* window = place("popupWindow", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.6f * W(), 0.6f * W()});
    card(window, UiRole::Surface, 0.05f * W());
    // The popup holds the window, the title and the four buttons as transforms, because it
    // arranges them itself: which buttons are shown can change.
    popup->popupWindow = window;
    engine::Text* title = label("popupTitle", window, {0.55f * W(), 0.18f * W()}, "Picture options",
                                font(W() / 24), UiRole::Ink, engine::TextAnchor::MiddleCenter, true);
    title->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
    title->rectTransform()->setAnchoredPosition({0, -0.1f * W()});
    popup->popupTitle = title->rectTransform();
    // The distances come from selectionPopup's own constants, so the positions given here and
    // those the popup sets later rest on the same numbers.
    const float first = selectionPopup::kFirstButton, step = selectionPopup::kButtonStep;
    auto* restart = popupButton("RestartBtn", window, -first * W(), "Restart", 0xE5D5, UiRole::AccentFill,
                                UiRole::OnAccent, [self] {
                                    if (self) self->RestartBtnClick();
                                });
    // The local `remove` is the Delete button; the one that takes a picture away for good is
    // `forGood` below.
    auto* remove = popupButton("DeleteBtn", window, -(first + step) * W(), "Delete", 0xE872, UiRole::Danger,
                               UiRole::OnAccent, [self] {
                                   if (self) self->deleteBtnclick();
                               });
    // Third in the column, at first + 2 * step, which is also where Cancel starts out.
    auto* forGood = popupButton("RemoveBtn", window, -(first + 2 * step) * W(), "Remove", 0xE92B,
                                UiRole::Danger, UiRole::OnAccent, [self] {
                                    if (self) self->removeBtnClick();
                                });
    // Where the Cancel button sits depends on whether Remove is shown (the popup places it).
    auto* cancel = popupButton("cancelBtn", window, -(first + 2 * step) * W(), "Cancel", 0, UiRole::Quiet,
                               UiRole::Ink, [self] {
                                   if (self) self->cancelBtnClick();
                               });
    popup->RestartBtn = static_cast<engine::RectTransform*>(restart->transform());
    popup->DeleteBtn = static_cast<engine::RectTransform*>(remove->transform());
    popup->RemoveBtn = static_cast<engine::RectTransform*>(forGood->transform());
    popup->cancelBtn = static_cast<engine::RectTransform*>(cancel->transform());
    // The question is a child of the root, not of popupWindow, so it can be shown or hidden apart
    // from the options.
    buildRemoveConfirm(root, popup);
    engine::FocusScope::add(root->gameObject(), cancel);
    return root->gameObject();
}

void buildMyWorkScreen(engine::Transform* canvas, engine::GameObject* libraryCanvas,
                       engine::Transform* popups) {
    auto* screen = fill("MyWorkUI", canvas);
    screen->gameObject()->addComponent<MyWorkUI>();
    const TitledScreenParts parts =
        TitledScreen::build(screen, "My Work", "Pictures you have started and finished");
    // The two grids scroll on their own; the titled screen's list stays unused.
    if (auto* listScroll = parts.body->gameObject()->getComponent<engine::ScrollRect>())
        listScroll->setEnabled(false);
    // Without a library canvas this stays null; the grids then log an error and show their empty
    // hints.
    Library* library = libraryCanvas ? libraryCanvas->getComponent<Library>() : nullptr;
    // Both grids are components of the body rather than of their own scroll areas, which they
    // reach through gridScrollArea.
    auto* inProgress = parts.body->gameObject()->addComponent<InProgressControl>();
    auto* done = parts.body->gameObject()->addComponent<DoneController>();
    const Section started{"InProgressLabel", "In progress", "InProgressScroll",
                          "Pictures you start appear here", 0xE3AE};
    const Section finished{"DoneLabel", "Done", "DoneScroll", "Finished pictures appear here", 0xE876};
    auto* sizes = parts.body->gameObject()->addComponent<MyWorkSizeControl>();
    buildSection(parts.body, started, inProgress, library, sizes);
    buildSection(parts.body, finished, done, library, sizes);
    // Needs both sections registered, since it places the labels and scroll areas that
    // buildSection added.
    sizes->layOut(MenuFrame::of(*sizes));
    // The popup goes under `popups` when one is given, otherwise on the screen's own canvas.
    engine::GameObject* popup = buildSelectionPopup(popups ? popups : canvas, libraryCanvas);
    // A picture's tile may be in either grid, depending on whether the picture is finished, so the
    // popup needs both.
    popup->getComponent<selectionPopup>()->myWorkGrids = {inProgress, done};
    // Bringing in one's own picture: the note on how (drop a file on the window, or --import).
    engine::Button* import = pillButton("importBtn", parts.root, {0.2f * W(), 0.08f * W()}, "Import",
                                        UiRole::AccentFill, UiRole::OnAccent, [] { showImportHelp(); });
    auto* importRect = static_cast<engine::RectTransform*>(import->transform());
    importRect->setAnchors({1, 1}, {1, 1});
    // With the pivot in the same corner as the anchor, the offsets are plain margins: at W() =
    // 1000 the button sits 30 in from the top and right edges.
    importRect->setPivot({1, 1});
    importRect->setAnchoredPosition({-0.03f * W(), -0.03f * W()});
}

}  // namespace hueworks
