#include "scenes/GameScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/board/BoardModel.h"
#include "game/board/Importer.h"
#include "game/coloring/DropToImport.h"
#include "game/coloring/Player.h"
#include "game/coloring/SaveNotice.h"
#include "game/endscreen/EndScreenFigures.h"
#include "game/input/BoardFrame.h"
#include "game/look/BoardGrid.h"
#include "game/look/BoardTheme.h"
#include "game/look/CellMarks.h"
#include "game/look/CellPatterns.h"
#include "game/look/GridTexture.h"
#include "game/palette/ColorBarSlider.h"
#include "game/palette/ColorNameTip.h"
#include "game/palette/ColorsBoard.h"
#include "game/palette/Congratulation_UIAnouncement.h"
#include "game/palette/ProgressBar.h"
#include "game/storage/GameManager.h"
#include "game/theme/BoardLook.h"
#include "game/theme/Theme.h"
#include "game/theme/ThemeColor.h"
#include "scenes/ColoringLayout.h"
#include "scenes/ColoringTools.h"
#include "scenes/ColoringWidgets.h"
#include "scenes/Managers.h"
#include "scenes/PointingHand.h"

namespace hueworks {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Ui::rect;

// Plain white lets the renderer's color show unchanged when it tints the sprite. The 4 by 4
// texture at 4 pixels per unit covers 4 / 4 = 1 world unit. Each call makes a new texture.
std::shared_ptr<engine::Sprite> whiteSprite() {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    texture->setPixels32(std::vector<engine::Color32>(16, engine::Color32{255, 255, 255, 255}));
    texture->filterMode = engine::FilterMode::Point;
    return engine::Sprite::create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4);  // one world unit square
}

engine::SpriteRenderer* worldQuad(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                  Color color, int order) {
    auto* go = engine::GameObject::create(name, parent);
    auto* sr = go->addComponent<engine::SpriteRenderer>();
    sr->setSprite(whiteSprite());
    sr->setSize(size);
    sr->color = color;
    sr->setSortingOrder(order);
    return sr;
}

// Puts the text on the rect's own object rather than on a child. Raycasts are off so the words
// don't take presses meant for what lies under them, and without wrapping a long string stays on
// one line.
engine::Text* label(RectTransform* r, const std::string& s, int size, Color color) {
    auto* text = r->gameObject()->addComponent<engine::Text>();
    text->setText(s);
    text->setFontSize(size);
    text->setColor(color);
    text->setAlignment(engine::TextAnchor::MiddleCenter);
    text->setWrap(false);
    text->setRaycastTarget(false);
    return text;
}

struct World {
    engine::Camera* camera;
    engine::GameObject* gridRoot;
    BoardModel* board;
    engine::SpriteRenderer* veil;
    engine::SpriteRenderer* preview;
    BoardGrid* grid;
    CellMarks* marks;
    CellPatterns* patterns;
    engine::SpriteRenderer* panArea;
    engine::GameObject* frame;
    engine::GameObject* protector;
    BoardFrame* frame_;
};

World buildWorld() {
    World w{};
    auto* cameraObject = engine::GameObject::create("Main Camera");
    cameraObject->transform()->setPosition({0, 0, -10});
    w.camera = cameraObject->addComponent<engine::Camera>();
    w.frame_ = cameraObject->addComponent<BoardFrame>();
    const BoardColours& look = Theme::current().board;  // the board restyles itself on a change
    w.camera->backgroundColor = Color::fromBytes(look.background);

    auto* game = engine::GameObject::create("Game");
    w.panArea = worldQuad("bg_map", game->transform(), {10, 10}, Color::fromBytes(look.panArea), -5);
    w.gridRoot = engine::GameObject::create("picture", game->transform());  // the second child: the grid
    // The grid root holds the board's model, its view (the cells drawn as textures when small) and its
    // look, made before any cell.
    w.board = w.gridRoot->addComponent<BoardModel>();
    auto* view = w.gridRoot->addComponent<GridTexture>();
    auto* theme = w.gridRoot->addComponent<BoardTheme>();
    theme->board = w.board;
    theme->camera = w.camera;
    // The veil: the picture's preview over unpainted cells and under their numbers and the painted
    // cells (BoardLook); 2.5 wide so the first camera size is 5.
    w.veil = worldQuad("bg_zoom", game->transform(), {2.5f, 2.5f}, Color(1, 1, 1, 0), BoardLook::kVeilOrder);
    w.preview = worldQuad("preview", w.veil->transform(), {0, 0}, Color(1, 1, 1, 0), BoardLook::kVeilOrder);
    w.preview->resetSize();  // the preview's own size: a texel per cell
    view->veil = w.preview;
    view->plainVeil = w.veil;
    theme->veil = w.veil;
    theme->preview = w.preview;
    theme->panArea = w.panArea;
    w.grid = engine::GameObject::create("boardGrid", game->transform())->addComponent<BoardGrid>();
    w.grid->lineColor = look.gridLine;
    w.grid->board = w.board;
    theme->gridLines = w.grid;
    w.grid->setSortingOrder(BoardLook::kGridOrder);  // after the veil: drawn over it
    w.marks = engine::GameObject::create("cellMarks", game->transform())->addComponent<CellMarks>();
    w.marks->setSortingOrder(BoardLook::kMarkOrder);
    w.marks->board = w.board;
    w.patterns = engine::GameObject::create("cellPatterns", game->transform())->addComponent<CellPatterns>();
    w.patterns->setSortingOrder(BoardLook::kNumberOrder);
    w.patterns->board = w.board;
    w.frame = engine::GameObject::create("pictureBorder", game->transform());

    // A screen overlay: its world coordinates are screen pixels (the layout keeps it on the window).
    w.protector = engine::GameObject::create("disableProtector");
    w.protector->addComponent<engine::BoxCollider2D>();
    return w;
}

// The palette: a masked area holding the bar of colour buttons, scrolled by rows with a drag, the
// wheel or the slider beside it. The layout (ColoringLayout) places both for the window's shape.
ColorsBoard* buildPalette(RectTransform* root) {
    auto* area = rect("PaletteArea", root, {0, 220});
    ThemeColor::bind(area->gameObject()->addComponent<engine::Image>(), {UiRole::Surface, 0.95f});
    area->gameObject()->addComponent<engine::RectMask>();
    auto* bar = rect("ColorsBoardMask", area, {1000, 300});
    auto* board = bar->gameObject()->addComponent<ColorsBoard>();
    board->colorsBoardMask = bar;
    board->position = {90, 0};  // in the bar, from its left edge
    auto* scroller = area->gameObject()->addComponent<engine::ScrollRect>();
    scroller->setContent(bar);
    scroller->setAxes(false, true);
    scroller->setMovementType(engine::MovementType::Clamped);
    scroller->setScrollSensitivity(ColorsBoard::kButtonSpacing);  // a row a notch

    auto* sliderRect = rect("ColorBarSlider", root, {28, 300});
    sliderRect->gameObject()->addComponent<engine::Image>();
    auto* slider = sliderRect->gameObject()->addComponent<engine::Slider>();
    slider->setMaxValue(100);
    slider->setDirection(engine::SliderDirection::TopToBottom);  // the first row at the top
    ColoringWidgets::styleSlider(*slider, false);
    auto* control = sliderRect->gameObject()->addComponent<ColorBarSlider>();
    control->slider = slider;
    control->boardTransform = bar;
    return board;
}

// The progress: a rounded bar filling from the left, the count and share done below it.
ProgressBar* buildProgress(RectTransform* root) {
    auto* holder = rect("ProgressBar", root, {700, 40});
    holder->gameObject()->addComponent<engine::Image>()->setColor(Color::clear());
    auto* slider = holder->gameObject()->addComponent<engine::Slider>();
    slider->setInteractable(false);
    const auto pill = engine::ShapeSprites::roundedRect(640, 24, 12, {255, 255, 255, 255});
    auto bar = [&](const char* name, Color colour) {
        auto* r = rect(name, holder);
        r->stretchToParent();
        r->setOffsetMin({0, 8});
        r->setOffsetMax({0, -8});
        auto* image = r->gameObject()->addComponent<engine::Image>();
        image->setSprite(pill);
        image->setColor(colour);
        image->setRaycastTarget(false);
        return image;
    };
    ThemeColor::bind(bar("track", Color::white()), UiRole::Gauge);
    engine::Image* fill = bar("Fill", Color(0.26f, 0.7f, 0.4f, 1));
    fill->setType(engine::ImageType::Filled);
    fill->setFillMethod(engine::FillMethod::Horizontal);
    slider->setFillRect(fill->rectTransform());
    auto* progress = holder->gameObject()->addComponent<ProgressBar>();
    progress->progressBar = slider;
    auto* count = rect("pixelText", holder, {640, 56});
    count->setAnchoredPosition({0, -52});
    progress->pixelText = ThemeColor::bind(label(count, "0", 36, Color::white()), UiRole::Ink);
    progress->pixelText->setShrinkToFit(true);

    auto* message = rect("Congratulation_Text", root, {900, 120});
    auto* announcement = message->gameObject()->addComponent<Congratulation_UIAnouncement>();
    announcement->Congratulation_Text = message;
    announcement->text = label(message, "", 48, Color(0.95f, 0.45f, 0.2f, 1));
    message->gameObject()->setActive(false);
    progress->congratulation_UIAnouncement = announcement;
    return progress;
}

// A card over the board telling why a picture cannot be played; drawn last, so above the tools.
engine::Text* buildProblemCard(RectTransform* root) {
    const float width = 900;  // the layout centres it on the board
    auto* card = rect("pictureProblem", root, {width, 300});
    ThemeColor::bind(card->gameObject()->addComponent<engine::Image>(), UiRole::SurfaceSoft);
    auto* body = rect("text", card, {width - 48, 260});
    engine::Text* text = ThemeColor::bind(label(body, "", 32, Color::white()), UiRole::Ink);
    text->setWrap(true);
    card->gameObject()->setActive(false);
    return text;
}

}  // namespace

void buildGameScene(engine::Scene& scene) {
    buildManagers();
    World world = buildWorld();
    // The picture the opener handed this scene; a scene loaded without one plays the manager's current
    // picture.
    if (const auto* chosen = scene.argument<CurrentPicture>())
        world.board->setPicture(*chosen);
    else if (GameManager::instance)
        world.board->setPicture(GameManager::instance->currentPicture());

    // The controller starts before the importer (creation order), which starts before the back button.
    auto* playerObject = engine::GameObject::create("Player");
    auto* player = playerObject->addComponent<Player>();
    player->board = world.board;
    playerObject->addComponent<DropToImport>()->board = world.board;
    auto* importer = engine::GameObject::create("Importer")->addComponent<Importer>();

    auto* playing = engine::Ui::canvas("GamePlayCanvas", 10);
    auto* playRoot = static_cast<RectTransform*>(playing->transform());
    rect("BoardArea", playRoot);  // the free rectangle the board is framed in: the layout sizes it
    ColorsBoard* board = buildPalette(playRoot);
    ProgressBar* progress = buildProgress(playRoot);
    // The idle hint: a hand pointing at the bomb (drawn over the tools: made last of all, below).
    engine::GameObject* hand =
        PointingHand::build("hand", playRoot, PointingHand::kTouchGlyph, 1, PointingHand::bob());

    auto* end = engine::Ui::canvas("GameEndCanvas", 20);
    auto* endRoot = static_cast<RectTransform*>(end->transform());
    auto* title = rect("endTitle", endRoot, {900, 120});
    ThemeColor::bind(label(title, "Well done!", 64, Color::white()), UiRole::Ink);
    auto* figures = rect("endStats", title, {900, 50});  // the picture's figures under the title
    figures->setAnchoredPosition({0, -85});
    auto* figuresLine = figures->gameObject()->addComponent<EndScreenFigures>();
    figuresLine->board = world.board;
    figuresLine->text = ThemeColor::bind(label(figures, "", 34, Color::white()), UiRole::MutedInk);
    figuresLine->text->setShrinkToFit(true);
    rect("EndBoardArea", endRoot);  // where the finished picture shows: the layout sizes it
    end->gameObject()->setActive(false);

    player->importer = importer;
    player->colorsBoard = board;
    player->progressBar = progress;
    player->pictureObj = world.gridRoot;
    player->mainCamera = world.camera;
    player->disableProtector = world.protector;
    player->hand = hand;
    player->bg_zoom = world.veil;
    player->veilPreview = world.preview;
    player->bg_map = world.panArea;
    player->pictureBorder_rect = world.frame->transform();
    player->GamePlayCanvas = playing->gameObject();
    player->GameEndCanvas = end->gameObject();
    player->boardFrame = world.frame_;
    world.frame_->playScreen = playing->gameObject();
    player->destroyColorBtnSoundEffect = shippedSound("color_done.wav", 0.8);
    player->endgameSoundEffect = shippedSound("picture_done.wav", 2.1);
    progress->congratulationSoundEffect = shippedSound("celebrate.wav", 1.4);
    importer->player = player;
    importer->board = world.board;
    importer->colorsBoard = board;
    importer->mainCamera = world.camera;
    importer->picture = world.gridRoot;
    board->importer = importer;
    board->player = player;
    board->board = world.board;

    // Gestures, boosters, end-screen buttons and the free booster offer, found by the names above.
    buildColoringTools();
    importer->problemText = buildProblemCard(playRoot);
    // Last: drawn over the palette and the tools, never over the progress count.
    hand->transform()->setAsLastSibling();
    ColorNameTip* tip = ColorNameTip::build(playRoot, board);
    if (progress->pixelText) tip->keepClear.emplace_back(progress->pixelText->rectTransform());
    tip->keepClear.emplace_back(static_cast<RectTransform*>(progress->transform()));
    SaveNotice::build();
    layoutColoringScreens(playing, end, *world.frame_);
}

}  // namespace hueworks
