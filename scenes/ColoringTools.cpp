/*
 * Builds the coloring scene's controls in code and connects them. buildColoringTools finds the
 * camera, the Player object and the two screens, adds the components for zooming, painting,
 * boosters, hints and the cursor, and points them at one another. The helpers then build the play
 * screen, help popup, end screen, confetti and booster offer, with clicks going through onClick to
 * the component that acts. Order matters: the boosters' sprites are loaded while the play screen
 * is built, and the offer reads them afterwards. Many widget names are load-bearing, because
 * ColoringLayout finds those widgets by name and replaces the positions given here.
 */
#include "scenes/ColoringTools.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "achievements/FreeToolController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/boosters/SkillController.h"
#include "game/coloring/BtnBack.h"
#include "game/coloring/CellCursor.h"
#include "game/coloring/Player.h"
#include "game/coloring/ReplayBtn.h"
#include "game/coloring/tutorialControl.h"
#include "game/endscreen/BtnChangeShape.h"
#include "game/endscreen/BtnDownloadPicture.h"
#include "game/endscreen/BtnReturnToMenu.h"
#include "game/endscreen/BtnSaveGif.h"
#include "game/endscreen/CellShapes.h"
#include "game/endscreen/Confetti.h"
#include "game/endscreen/EndGameParticleController.h"
#include "game/endscreen/NextPicture.h"
#include "game/endscreen/ShapeBtn.h"
#include "game/input/BoardPointer.h"
#include "game/input/CellHint.h"
#include "game/input/RayCastControll.h"
#include "game/input/SliderZoom.h"
#include "game/input/ZoomInZoomOut.h"
#include "game/look/CellMarks.h"
#include "game/theme/DevicePrompt.h"
#include "game/theme/ThemeColor.h"
#include "menu/kit/MenuArt.h"
#include "menu/library/PictureTile.h"
#include "scenes/ColoringLayout.h"
#include "scenes/ColoringWidgets.h"

namespace hueworks {

namespace {

using engine::Color;
using engine::Color32;
using engine::RectTransform;
using engine::Vector2;
namespace Glyph = ColoringWidgets::Glyph;
using ColoringWidgets::iconButton;
using ColoringWidgets::Tone;

// onUiLayer puts this on the two screens, the help popup and the offer; the confetti canvas is not
// passed through it.
constexpr int kUiLayer = 5;

// Both anchors sit at one point, so size is the rect's real size and pos is an offset from that
// point of the parent. Anchor {0.5, 1} with pos {-270, -90} means 270 left of the parent's top
// middle and 90 below it.
RectTransform* place(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 anchor,
                     Vector2 pos) {
    RectTransform* r = engine::Ui::rect(name, parent, size);
    r->setAnchors(anchor, anchor);
    r->setAnchoredPosition(pos);
    return r;
}

// A centred text in the theme's ink, or in a fixed colour.
engine::Text* label(RectTransform* r, const std::string& s, int size, std::optional<Color> color = {}) {
    auto* text = r->gameObject()->addComponent<engine::Text>();
    text->setText(s);
    text->setFontSize(size);
    text->setAlignment(engine::TextAnchor::MiddleCenter);
    // Labels lie on top of buttons and tabs; as a raycast target the text could take the press
    // meant for the widget under it.
    text->setRaycastTarget(false);
    // A fixed colour is for text whose background does not come from the theme's surface, such as
    // the white count on the accent disc. Without one the text is bound to the Ink role.
    if (color)
        text->setColor(*color);
    else
        ThemeColor::bind(text, UiRole::Ink);
    return text;
}

// A click that reaches target only while it lives.
template <typename T, typename F>
void onClick(engine::Button* button, T* target, F action) {
    // The raw pointer is turned into a Ref before the capture, so the test at click time sees
    // whether the target still exists. The action is copied into the listener and runs long after
    // the builder has returned: let it capture values, as the help tabs do with their index, not
    // references to locals.
    engine::Ref<T> ref = target;
    button->onClick.addListener([ref, action] {
        if (ref) action(*ref.get());
    });
}

// Walks the tree as it stands at the moment of the call. Children added later keep the layer they
// were created with, so call this after a screen or popup is complete.
void onUiLayer(engine::Transform* t) {
    t->gameObject()->setLayer(kUiLayer);
    for (int i = 0; i < t->childCount(); ++i) onUiLayer(t->getChild(i));
}

engine::ParticleSystem* particles(const std::string& name, engine::Vector3 at, int count, float size,
                                  Color colour = Color::white()) {
    auto* go = engine::GameObject::create(name);
    go->transform()->setPosition(at);
    auto* ps = go->addComponent<engine::ParticleSystem>();
    ps->burstCount = count;
    ps->startSize = size;
    ps->startSpeed = 1.5f;
    ps->startLifetime = 1.2f;
    ps->gravityModifier = 0.05f;
    ps->setSortingOrder(30);
    ps->startColor = colour;
    return ps;
}

// A booster's picture from the shipped icons; a plain disc when the file is missing.
std::shared_ptr<engine::Sprite> boosterIcon(const std::string& name, Color32 fallback) {
    if (auto texture = engine::Resources::loadTexture("icons/" + name))
        return engine::Sprite::create(texture);
    engine::Log::warning("booster icon '{}' missing; a plain disc stands in", name);
    return engine::ShapeSprites::disc(96, fallback);
}

// The booster button: its picture on child 0, the count on the first child of child 1.
engine::Button* boosterButton(const std::string& name, engine::Transform* root,
                              std::shared_ptr<engine::Sprite> sprite) {
    engine::Button* button =
        ColoringWidgets::pictureButton(name, root, {0, 0}, {0, 0}, {120, 120}, std::move(sprite));
    // The badge has to be the next child added after pictureButton's picture, and the text the
    // badge's first child. Inserting a widget before either one breaks the child order stated
    // above.
    RectTransform* badge = place("count", button->transform(), {46, 46}, {1, 1}, {-10, -10});
    auto* disc = badge->gameObject()->addComponent<engine::Image>();
    // The disc is drawn white and then tinted, so the accent colour comes out unchanged.
    disc->setSprite(engine::ShapeSprites::disc(46, {255, 255, 255, 255}));
    disc->setColor(ColoringWidgets::kAccent);
    disc->setRaycastTarget(false);
    label(engine::Ui::rect("text", badge, {46, 46}), "2", 28, Color::white());  // on the accent
    return button;
}

// Confetti over every screen and popup (it takes no presses), shown while it falls.
Confetti* buildConfetti() {
    // 45 puts this canvas above the help popup at 30 and the booster offer at 40.
    engine::Canvas* canvas = engine::Ui::canvas("confettiCanvas", 45);
    RectTransform* r = engine::Ui::rect("confetti", canvas->transform());
    r->stretchToParent();
    auto* confetti = r->gameObject()->addComponent<Confetti>();
    // The rect is stretched over the whole canvas, so as a raycast target it would swallow the
    // presses meant for the screens below while the confetti falls.
    confetti->setRaycastTarget(false);
    r->gameObject()->setActive(false);
    return confetti;
}

// The hint: a button beside the boosters, a magnifier from the icon font.
void buildHint(CellHint& hint, engine::Transform* root) {
    // 360 continues the tool row's spacing: bomb at 80, bucket at 220, hint at 360. With 120-wide
    // buttons, steps of 140 leave gaps of 20. The height comes from ColoringLayout.
    engine::Button* button = iconButton("hintBtn", root, {0, 0}, {360, 0}, {120, 120}, Glyph::kHint);
    onClick(button, &hint, [](CellHint& h) { h.showHint(); });
}

// Fills in the SkillController that buildColoringTools has just added. player.board must already
// be set, since it is read here, and the sprites must be loaded before the buttons that show them.
void buildBoosters(Player& player, SkillController& skills, engine::Transform* root) {
    // The fallback colours keep the states apart when the icon files are missing: each normal disc
    // has its own colour, and both armed ones share the same orange.
    skills.bombNor = boosterIcon("booster-bomb", {50, 54, 70, 255});
    skills.bombColored = boosterIcon("booster-bomb-armed", {245, 115, 49, 255});
    skills.paintNor = boosterIcon("booster-bucket", {63, 111, 198, 255});
    skills.paintColored = boosterIcon("booster-bucket-armed", {245, 115, 49, 255});
    // The layout (ColoringLayout) puts them in the tool row.
    skills.bombBtn = boosterButton("bombBtn", root, skills.bombNor);
    skills.paintBtn = boosterButton("paintBtn", root, skills.paintNor);
    onClick(skills.bombBtn.get(), &skills, [](SkillController& s) { s.chooseBomb(); });
    onClick(skills.paintBtn.get(), &skills, [](SkillController& s) { s.choosePaint(); });
    // When the scene has no object of this name, colorBoardMask keeps its initial value and the
    // rest of the setup goes on.
    if (auto* mask = engine::GameObject::find("ColorsBoardMask")) skills.colorBoardMask = mask;
    skills.player = &player;
    skills.board = player.board;
    player.bombButton = skills.bombBtn->transform();
}

// Zoom and slider end up holding each other: the slider gets the zoom here, and the caller stores
// the returned control in zoom.slider.
SliderZoom* buildZoomSlider(engine::Transform* root, ZoomInZoomOut& zoom) {
    // Centred 230 from the right edge and 340 wide, the slider ends 60 short of that edge.
    // ColoringLayout uses the same numbers in portrait and a shorter slider in landscape.
    RectTransform* r = place("sliderZoom", root, {340, 36}, {1, 0}, {-230, 0});
    r->gameObject()->addComponent<engine::Image>();
    auto* slider = r->gameObject()->addComponent<engine::Slider>();
    slider->setDirection(engine::SliderDirection::LeftToRight);  // the right end is the closest zoom
    ColoringWidgets::styleSlider(*slider, true);
    auto* control = r->gameObject()->addComponent<SliderZoom>();
    control->slider = slider;
    control->zoomInZoomOut = &zoom;
    // ZoomInZoomOut is added to the camera's own object, so the Camera is found as its sibling
    // component.
    control->mainCamera = zoom.getComponent<engine::Camera>();
    return control;
}

// Builds the help popup on a canvas of its own: a dim backdrop, a card, three tabs each with a
// page, and a close button. The tutorialControl sits on the canvas object itself, which is left
// inactive at the end.
tutorialControl* buildHelp() {
    engine::Canvas* canvas = engine::Ui::canvas("tutorialPopup", 30);
    engine::Transform* root = canvas->transform();
    RectTransform* dim = engine::Ui::rect("dim", root);
    dim->stretchToParent();
    ThemeColor::bind(dim->gameObject()->addComponent<engine::Image>(), UiRole::Dim);
    RectTransform* panel = engine::Ui::rect("panel", root, {900, 1000});
    auto* card = panel->gameObject()->addComponent<engine::Image>();
    // The card's size plus twice the 16 gives the rect's size: 868 + 32 = 900 and 968 + 32 = 1000.
    // The shape board and the offer's card follow the same sum, so change the rect and the sprite
    // together.
    card->setSprite(engine::ShapeSprites::card(868, 968, 48, 16, 6));
    ThemeColor::bind(card, UiRole::Surface);
    auto* help = canvas->gameObject()->addComponent<tutorialControl>();
    // One index ties a tab together: names, texts, panels, images and captions are read at the
    // same i, and i is also what tutorialBtnClick receives. Reorder one array and the others must
    // follow, or a tab opens another tab's page.
    const char* names[] = {"Colour", "Boosters", "Zoom"};
    // The words for the mouse and keys, and for a gamepad ("{keys|gamepad}", DevicePrompt).
    const char* texts[] = {
        "Pick a colour {below or with Tab|with LB and RB}, then {tap its numbered cells. Hold a cell and "
        "drag to paint many. Keys: Space paints at the ring, the arrows move it.|move the ring with the "
        "d-pad or the left stick and press A on its numbered cells. Hold A while it moves to paint many.}",
        "{The bomb (B) paints the cells around the one you tap; the bucket (P) paints every cell of its "
        "colour. H finds a cell left.|Y arms the bomb, then the bucket, and A sets it off at the ring: the "
        "bomb paints the cells around, the bucket every cell of its colour. X finds a cell left.}",
        "{Pinch, scroll the wheel, use the slider or + and - to zoom; drag with the right button or use the "
        "arrows to move.|The triggers zoom in and out at the ring; the right stick moves the picture. "
        "B goes back.}"};
    // These arrays hold the addresses of the control's fields, so the loop below can fill in the
    // fields themselves.
    engine::Ref<engine::GameObject>* panels[] = {&help->colorTutorial, &help->skillTutorial,
                                                 &help->zoomTutorial};
    engine::Ref<engine::Image>* images[] = {&help->colorTutorBtnImg, &help->skillTutorBtnImg,
                                            &help->zoomTutorBtnImg};
    engine::Ref<engine::Text>* captions[] = {&help->colorTutorialBtnTxt, &help->skillTutorialBtnTxt,
                                             &help->zoomTutorialBtnTxt};
    for (int i = 0; i < 3; ++i) {
        // The tabs stand at x = -270, 0 and 270. At 250 wide they leave gaps of 20 and span 790 of
        // the panel's 900.
        RectTransform* tab =
            place(std::string("tab_") + names[i], panel, {250, 100}, {0.5f, 1}, {-270.0f + 270 * i, -90});
        *images[i] = tab->gameObject()->addComponent<engine::Image>();
        (*images[i])->setSprite(engine::ShapeSprites::roundedRect(250, 100, 36, {255, 255, 255, 255}));
        auto* button = tab->gameObject()->addComponent<engine::Button>();
        onClick(button, help, [i](tutorialControl& h) { h.tutorialBtnClick(i); });
        // tutorialControl colours the tab and its caption.
        *captions[i] = label(engine::Ui::rect("caption", tab, {250, 100}), names[i], 36, Color::white());
        // The three pages share one place on the panel, so they would overlap if more than one
        // were active; tutorialControl gets them as its panels.
        RectTransform* page = engine::Ui::rect(std::string("page_") + names[i], panel, {780, 420});
        page->setAnchoredPosition({0, 30});
        // The label starts empty because DevicePrompt supplies the words, choosing between the
        // mouse and keys variant and the gamepad one in the braces.
        engine::Text* text = DevicePrompt::bind(label(page, "", 44), texts[i]);
        text->setWrap(true);
        *panels[i] = page->gameObject();
    }
    auto* close = iconButton("closeBtn", panel, {0.5f, 0}, {0, 120}, {150, 150}, Glyph::kClose, "Close");
    onClick(close, help, [](tutorialControl& h) { h.closeHelp(); });
    engine::FocusScope::add(canvas->gameObject(), close);
    // As tall as the window allows between the banner strips, never taller than the design.
    engine::Ui::onLayout(canvas, [panel](Vector2 size) {
        // The panel is centred, so the banner's strip and a margin of 20 come off both ends. For a
        // height of 1080 without a banner, 1080 - 40 = 1040 and the cap of 1000 holds; a strip of
        // 100 would leave 1080 - 240 = 840.
        panel->setSizeDelta({900, std::min(1000.f, size.y - 2 * (bannerStripHeight() + 20))});
    });
    canvas->gameObject()->setActive(false);
    return help;
}

// Adds the boosters, zoom slider, back and help buttons to the play screen. The names backBtn and
// helpBtn are used again: ColoringLayout places the buttons by them, and buildColoringTools looks
// them up for the cursor.
void buildPlayingScreen(engine::GameObject& playing, Player& player, SkillController& skills,
                        ZoomInZoomOut& zoom) {
    engine::Transform* root = playing.transform();
    buildBoosters(player, skills, root);
    zoom.slider = buildZoomSlider(root, zoom);
    engine::Button* back = iconButton("backBtn", root, {0, 1}, {80, -80}, {110, 110}, Glyph::kBack);
    auto* backer = back->gameObject()->addComponent<BtnBack>();
    backer->player = &player;
    onClick(back, backer, [](BtnBack& b) { b.onClickBackBtn(); });
    engine::Button* helpBtn = iconButton("helpBtn", root, {1, 1}, {-80, -80}, {110, 110}, Glyph::kHelp);
    tutorialControl* help = buildHelp();
    onClick(helpBtn, help, [](tutorialControl& h) { h.openHelp(); });
    // The popup has its own canvas outside the play screen's tree, so the layer pass at the end of
    // buildColoringTools does not reach it.
    onUiLayer(help->transform());
}

// Builds the cell shape chooser, hidden until it is wanted, and hands it to changer. Each ShapeBtn
// takes the board and picture from player now, so both must be set before the tools are built.
void buildShapeBoard(engine::Transform* root, BtnChangeShape& changer, Player& player) {
    // layoutEnd later moves the board to 355 above its base. At 330 high it then covers 190 to
    // 520, the space of the two button rows at 250 and 430.
    RectTransform* board = place("ShapesBoard", root, {680, 330}, {0.5f, 0}, {0, 190});
    auto* boardCard = board->gameObject()->addComponent<engine::Image>();
    boardCard->setSprite(engine::ShapeSprites::card(648, 298, 40, 16, 6));
    ThemeColor::bind(boardCard, UiRole::Surface);
    for (std::size_t i = 0; i < CellShapes::kAll.size(); ++i) {
        const CellShape shape = CellShapes::kAll[i];
        // Centres run from -260 in steps of 130, so index 4 lands on 260 and the row is symmetric
        // with gaps of 30. An index of 5 would land on 390, beyond the board's half width of 340:
        // more shapes need a new spacing.
        RectTransform* r = place(std::string("shape_") + std::string(CellShapes::name(shape)), board,
                                 {100, 100}, {0.5f, 1}, {-260.0f + 130 * static_cast<float>(i), -80});
        auto* image = r->gameObject()->addComponent<engine::Image>();
        image->setSprite(CellShapes::sprite(shape));
        ThemeColor::bind(image, UiRole::Ink);
        auto* shapeBtn = r->gameObject()->addComponent<ShapeBtn>();
        shapeBtn->image = image;
        shapeBtn->player = &player;
        shapeBtn->board = player.board;
        shapeBtn->picture = player.pictureObj;
        onClick(r->gameObject()->addComponent<engine::Button>(), shapeBtn,
                [](ShapeBtn& b) { b.OnBtnClick(); });
    }
    auto* save = iconButton("saveShapeBtn", board, {0.5f, 0}, {-90, 100}, {150, 150}, Glyph::kCheck, "Save",
                            Tone::Accent);
    onClick(save, &changer, [](BtnChangeShape& c) { c.OnSaveShape(); });
    auto* close =
        iconButton("closeShapeBtn", board, {0.5f, 0}, {90, 100}, {150, 150}, Glyph::kClose, "Close");
    onClick(close, &changer, [](BtnChangeShape& c) { c.OnCloseBoard(); });
    engine::FocusScope::add(board->gameObject(), close);
    board->gameObject()->setActive(false);
    changer.ShapesBoard = board->gameObject();
}

// Creates the end screen's buttons first and their components after, because BtnChangeShape needs
// pointers to several of the other buttons. The positions match those in layoutEnd, which shifts
// them as a group for the window's shape and the banner.
void buildEndScreen(engine::GameObject& end, Player& player) {
    engine::Transform* root = end.transform();
    const Vector2 bottom{0.5f, 0}, size{150, 150};
    auto* download = iconButton("downloadBtn", root, bottom, {-270, 430}, size, Glyph::kSave, "Save");
    auto* gif = iconButton("gifBtn", root, bottom, {-90, 430}, size, Glyph::kGif, BtnSaveGif::kCaption);
    auto* share = iconButton("shareBtn", root, bottom, {90, 430}, size, Glyph::kShare, "Share");
    auto* shape = iconButton("changeShapeBtn", root, bottom, {270, 430}, size, Glyph::kShapes, "Shape");
    auto* replay = iconButton("replayBtn", root, bottom, {-180, 250}, size, Glyph::kReplay, "Replay");
    auto* back = iconButton("returnBtn", root, bottom, {180, 250}, size, Glyph::kHome, "Home", Tone::Accent);

    auto* saver = download->gameObject()->addComponent<BtnDownloadPicture>();
    saver->player = &player;
    saver->board = player.board;
    // This depends on iconButton naming its children caption and icon. The results are used
    // directly, so a renamed child must be changed here and for the GIF button too.
    saver->caption =
        download->gameObject()->transform()->find("caption")->gameObject()->getComponent<engine::Text>();
    saver->icon =
        download->gameObject()->transform()->find("icon")->gameObject()->getComponent<engine::Text>();
    saver->savedIcon = MenuArt::icon(Glyph::kCheck);
    onClick(download, saver, [](BtnDownloadPicture& b) { b.saveImgToGallery(); });
    // Share runs on the same component as Save, which sits on the download button; the share
    // button gets no component of its own for this.
    onClick(share, saver, [](BtnDownloadPicture& b) { b.shareImg(); });
    auto* gifSaver = gif->gameObject()->addComponent<BtnSaveGif>();
    gifSaver->player = &player;
    gifSaver->board = player.board;
    gifSaver->caption =
        gif->gameObject()->transform()->find("caption")->gameObject()->getComponent<engine::Text>();
    // Centred 68 below the button's middle and 8 high, the bar covers 64 to 72, just inside the
    // 150-high button's lower edge at 75.
    auto* bar = engine::Ui::rect("progress", gif->gameObject()->transform(), {130, 8});
    bar->setAnchoredPosition({0, -68});
    gifSaver->progress = bar->gameObject()->addComponent<engine::Image>();
    gifSaver->progress->setColor(Color(150 / 255.f, 90 / 255.f, 220 / 255.f, 1));
    // A filled image draws just the fraction set, so 0 leaves the bar invisible without
    // deactivating it.
    gifSaver->progress->setType(engine::ImageType::Filled);
    gifSaver->progress->setFillAmount(0);
    gifSaver->progress->setRaycastTarget(false);
    onClick(gif, gifSaver, [](BtnSaveGif& b) { b.OnBtnClick(); });
    auto* replayer = replay->gameObject()->addComponent<ReplayBtn>();
    replayer->player = &player;
    onClick(replay, replayer, [](ReplayBtn& b) { b.OnBtnClick(); });
    auto* returner = back->gameObject()->addComponent<BtnReturnToMenu>();
    onClick(back, returner, [](BtnReturnToMenu& b) { b.OnBtnClick(); });
    engine::FocusScope::add(&end, back, back->gameObject());  // Home, the accent button, first
    auto* changer = shape->gameObject()->addComponent<BtnChangeShape>();
    changer->changeShapeBtn = shape;
    changer->downloadBtn = download;
    changer->shareBtn = share;
    changer->returnBtn = back;
    changer->replayBtn = replay;
    onClick(shape, changer, [](BtnChangeShape& c) { c.OnBtnClick(); });
    buildShapeBoard(root, *changer, player);
    // The two next-picture suggestions along the bottom: library tiles standing on the coloring scene's
    // backdrop, their corners rounded into its colour.
    NextPicture::build(root, [](engine::Transform* parent) {
        return PictureTile::build(parent, NextPicture::kTileSide, UiRole::Backdrop);
    });
}

// The offer panel: the booster picture is its fourth child.
FreeToolController* buildFreeTool(const SkillController& skills) {
    // Builds the offer on its own canvas, above the help popup and below the confetti.
    engine::Canvas* canvas = engine::Ui::canvas("FreeToolCanvas", 40);
    engine::Transform* root = canvas->transform();
    RectTransform* dim = engine::Ui::rect("dim", root);
    dim->stretchToParent();
    ThemeColor::bind(dim->gameObject()->addComponent<engine::Image>(), UiRole::Dim);
    // The card under the offer, inside the dim so the panel's children keep their places.
    RectTransform* card = place("card", dim, {700, 760}, {0.5f, 0.5f}, {0, -20});
    auto* cardImage = card->gameObject()->addComponent<engine::Image>();
    cardImage->setSprite(engine::ShapeSprites::card(668, 728, 48, 16, 6));
    ThemeColor::bind(cardImage, UiRole::Surface);
    cardImage->setRaycastTarget(false);
    RectTransform* title = place("title", root, {900, 100}, {0.5f, 0.5f}, {0, 240});
    label(title, "A free booster!", 44);
    auto* claim = iconButton("claimBtn", root, {0.5f, 0.5f}, {0, -150}, {150, 150}, Glyph::kClaim, "Claim",
                             Tone::Accent);
    // Counted among the root's children this is the fourth: dim, title, claimBtn, booster. The
    // card hangs under dim and does not count. Anything added to the root before this point shifts
    // the picture's index.
    RectTransform* booster = place("booster", root, {200, 200}, {0.5f, 0.5f}, {0, 50});
    booster->gameObject()->addComponent<engine::Image>()->setRaycastTarget(false);
    RectTransform* noThanks = place("noThankBtn", root, {300, 90}, {0.5f, 0.5f}, {0, -310});
    noThanks->gameObject()->addComponent<engine::Image>();
    ThemeColor::bind(label(engine::Ui::rect("label", noThanks, {300, 90}), "No, thanks", 34), UiRole::Ink);
    auto* offer = canvas->gameObject()->addComponent<FreeToolController>();
    offer->noThankBtn = noThanks->gameObject();
    // The list is bomb first, then bucket. Both sprites are read here, so buildBoosters must have
    // run already; otherwise the list would hold two empty pointers.
    offer->listSpriteSkill = {skills.bombNor, skills.paintNor};
    onClick(claim, offer, [](FreeToolController& o) { o.onClaimBtn(); });
    auto* noThanksButton = noThanks->gameObject()->addComponent<engine::Button>();
    ColoringWidgets::styleButton(*noThanksButton);
    onClick(noThanksButton, offer, [](FreeToolController& o) { o.onNoThankBtn(); });
    engine::FocusScope::add(canvas->gameObject(), noThanksButton);
    // Just this button is hidden, not the canvas. The controller holds it as noThankBtn, and the
    // focus scope was given it above while it was still active.
    noThanks->gameObject()->setActive(false);
    onUiLayer(root);
    return offer;
}

}  // namespace

// Expects a Player whose board, camera, protector and picture are already set, since they are
// handed on to the new components here. Call it before layoutColoringScreens, which looks up the
// widgets made here by name.
void buildColoringTools() {
    auto* cameraObject = engine::GameObject::find("Main Camera");
    auto* playerObject = engine::GameObject::find("Player");
    auto* playing = engine::GameObject::findIn("GamePlayCanvas", false);
    auto* end = engine::GameObject::findIn("GameEndCanvas", false);
    Player* player = playerObject ? playerObject->getComponent<Player>() : nullptr;
    // Checked before anything is added, so a scene lacking one of these is left untouched rather
    // than half equipped.
    if (!cameraObject || !player || !playing || !end) {
        engine::Log::error("coloring tools: the scene lacks its camera, controller or screens; none added");
        return;
    }
    // The zoom component doubles as the mark of an equipped scene. It is the first thing added
    // below, so a repeated call stops here instead of creating second sets of buttons, canvases
    // and listeners.
    if (cameraObject->getComponent<ZoomInZoomOut>()) return;  // already added to this scene
    auto* zoom = cameraObject->addComponent<ZoomInZoomOut>();
    zoom->player = player;
    zoom->board = player->board;
    if (auto* map = engine::GameObject::find("bg_map"))
        zoom->pictureRenderer = map->getComponent<engine::SpriteRenderer>();
    zoom->particleSystem_longclick = particles("particleSystem_longclick", {0, 0, 0}, 16, 0.04f);
    player->zoomInZoomOut = zoom;

    // Zoom and painter refer to each other, so both must exist before the links can be completed.
    auto* painter = playerObject->addComponent<RayCastControll>();
    painter->player = player;
    painter->zoomInZoomOut = zoom;
    painter->board = player->board;
    zoom->rayCastControll = painter;
    // Still empty at this point: its sprites, buttons, player and board are filled in by
    // buildBoosters, through buildPlayingScreen.
    auto* skills = playerObject->addComponent<SkillController>();
    player->skillController = skills;
    auto* marks = engine::GameObject::find("cellMarks");
    auto* pointer = playerObject->addComponent<BoardPointer>();
    auto* hint = playerObject->addComponent<CellHint>();
    // Pointer and hint work on the same board, zoom, camera and protector, so each is assigned to
    // both at once to keep them in step.
    pointer->board = hint->board = player->board;
    pointer->zoom = hint->zoom = zoom;
    pointer->camera = hint->camera = player->mainCamera;
    pointer->protector = hint->protector = player->disableProtector;
    // The marks are optional: without a cellMarks object both fields keep their initial value, and
    // the cursor later copies the same state from pointer.
    if (marks) pointer->marks = hint->marks = marks->getComponent<CellMarks>();
    auto* finish = playerObject->addComponent<EndGameParticleController>();
    finish->confetti = buildConfetti();
    // The finish has one large burst of 80 in the middle and two of 50 placed evenly at 1.5 to the
    // left and right, slightly lower.
    finish->oneTimePS = particles("oneTimePS", {0, 1.5f, 0}, 80, 0.12f, Color(0.96f, 0.72f, 0.16f, 1));
    finish->leftPS = particles("leftPS", {-1.5f, 1, 0}, 50, 0.1f, Color(0.92f, 0.36f, 0.56f, 1));
    finish->rightRS = particles("rightRS", {1.5f, 1, 0}, 50, 0.1f, Color(0.28f, 0.52f, 0.88f, 1));

    buildPlayingScreen(*playing, *player, *skills, *zoom);
    buildHint(*hint, playing->transform());
    auto* cursor = playerObject->addComponent<CellCursor>();  // after the hint: it sees where H went
    cursor->board = player->board;
    cursor->zoom = zoom;
    cursor->camera = player->mainCamera;
    cursor->playScreen = player->GamePlayCanvas;
    cursor->protector = player->disableProtector;
    cursor->painter = painter;
    cursor->skills = skills;
    cursor->hint = hint;
    cursor->marks = pointer->marks;
    // Returns null when the play screen has no child of that name. It can find backBtn and helpBtn
    // because buildPlayingScreen has already run.
    auto buttonOn = [&](const char* name) {
        engine::Transform* t = playing->transform()->find(name);
        return t ? t->gameObject()->getComponent<engine::Button>() : nullptr;
    };
    cursor->backButton = buttonOn("backBtn");
    cursor->helpButton = buttonOn("helpBtn");
    buildEndScreen(*end, *player);
    // Has to follow buildPlayingScreen, which loads the booster sprites that the offer shows.
    player->freeToolOffer = buildFreeTool(*skills);
    // Kept to the end so that the hint, boosters, slider and end screen widgets added above are
    // all covered by the walk.
    onUiLayer(playing->transform());
    onUiLayer(end->transform());
}

}  // namespace hueworks
