#include "scenes/ColoringLayout.h"

#include <algorithm>

#include "ads/TamberAdsSdk.h"
#include "engine/core/GameObject.h"
#include "engine/io/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/input/BoardFrame.h"
#include "game/palette/ColorsBoard.h"
#include "platform/ads/AdOverlayView.h"

namespace hueworks {

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Ui::anchor;

constexpr float kTopBar = 170;       // back, progress and help along the top (portrait)
constexpr int kPortraitRows = 2;     // the palette's rows shown at most (portrait)
constexpr float kStripPadding = 30;  // above and below the palette's rows (portrait)
constexpr float kSliderWidth = 28;   // the palette's scroll slider
constexpr float kSliderRoom = 60;    // what the slider takes from the palette's rows
constexpr float kKnob = 56;          // its handle, kept inside the palette's strip
constexpr float kToolRow = 150;      // boosters and zoom (portrait: above the palette)
constexpr float kSideColumn = 760;   // the side column (landscape)
constexpr int kGridColumns = 4;
constexpr float kEndHeader = 195;  // the end screen's title and its line of figures

RectTransform* child(engine::Canvas* canvas, const char* name) {
    engine::Transform* t = canvas->transform()->find(name);
    return t ? dynamic_cast<RectTransform*>(t) : nullptr;
}

void stretch(RectTransform* r, Vector2 offsetMin, Vector2 offsetMax) {
    if (!r) return;
    r->setAnchors({0, 0}, {1, 1});
    r->setPivot({0.5f, 0.5f});
    r->setOffsetMin(offsetMin);
    r->setOffsetMax(offsetMax);
}

void at(RectTransform* r, Vector2 a, Vector2 pos, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    if (r) anchor(r, a, pivot, pos, size);
}

struct Play {
    RectTransform *board, *area, *bar, *barSlider, *progress, *message, *back, *help, *bomb, *paint, *hint,
        *zoom;
    ColorsBoard* palette;
};

Play findPlay(engine::Canvas* c) {
    Play p{child(c, "BoardArea"),
           child(c, "PaletteArea"),
           child(c, "PaletteArea/ColorsBoardMask"),
           child(c, "ColorBarSlider"),
           child(c, "ProgressBar"),
           child(c, "Congratulation_Text"),
           child(c, "backBtn"),
           child(c, "helpBtn"),
           child(c, "bombBtn"),
           child(c, "paintBtn"),
           child(c, "hintBtn"),
           child(c, "sliderZoom"),
           nullptr};
    if (p.bar) p.palette = p.bar->gameObject()->getComponent<ColorsBoard>();
    return p;
}

// The palette's strip in portrait: one row, or two when the colours do not fit one; past two rows it
// scrolls, with its slider at the strip's right end (the rows give up a column for it).
struct Strip {
    int columns, rows;
    bool scrolls;
};

Strip portraitStrip(const ColorsBoard* palette, float width) {
    const int live = palette ? std::max(1, palette->liveCount()) : 1;
    int columns = ColorsBoard::columnsFitting(width);
    const bool scrolls = live > kPortraitRows * columns;
    if (scrolls) columns = ColorsBoard::columnsFitting(width - 2 * kSliderRoom);
    return {columns, std::min(kPortraitRows, (live + columns - 1) / columns), scrolls};
}

void portraitPlay(const Play& p, Vector2 size) {
    const float banner = bannerStripHeight();
    const Strip strip = portraitStrip(p.palette, size.x);
    const float stripHeight = static_cast<float>(strip.rows) * ColorsBoard::kButtonSpacing + kStripPadding;
    const float toolY = banner + stripHeight + 20 + kToolRow / 2;
    stretch(p.board, {0, toolY + kToolRow / 2 + 10}, {0, -kTopBar});
    at(p.back, {0, 1}, {80, -80}, {110, 110});
    at(p.help, {1, 1}, {-80, -80}, {110, 110});
    at(p.progress, {0.5f, 1}, {0, -70}, {std::min(size.x - 360, 700.f), 40});
    if (p.area) {
        p.area->setAnchors({0, 0}, {1, 0});
        p.area->setPivot({0.5f, 0});
        p.area->setSizeDelta({0, stripHeight - kStripPadding});
        p.area->setAnchoredPosition({0, banner + kStripPadding / 2});
    }
    at(p.barSlider, {1, 0}, {-kSliderRoom / 2 - 10, banner + stripHeight / 2},
       {kSliderWidth, stripHeight - kStripPadding - kKnob});
    at(p.bomb, {0, 0}, {80, toolY}, {120, 120});
    at(p.paint, {0, 0}, {220, toolY}, {120, 120});
    at(p.hint, {0, 0}, {360, toolY}, {120, 120});
    at(p.zoom, {1, 0}, {-230, toolY}, {340, 36});
    if (p.palette) p.palette->columns = strip.columns;
}

// The side column, right of the board: buttons and progress on top, the palette grid and its slider,
// the tools above the banner's strip.
void landscapePlay(const Play& p, Vector2 size) {
    const float mid = -kSideColumn / 2;  // the column's centre, from the right edge
    const float banner = bannerStripHeight();
    const float gridTop = 290, toolY = banner + 30 + kToolRow / 2, step = ColorsBoard::kButtonSpacing;
    // Whole rows only (a row cut in half at the area's edge looks broken), and no more than the colours
    // fill: the area hugs its rows.
    const float room = std::max(step, size.y - gridTop - (toolY + kToolRow / 2 + 10));
    const int live = p.palette ? std::max(1, p.palette->liveCount()) : 1;
    const float rows = std::min(std::floor(room / step), std::ceil(static_cast<float>(live) / kGridColumns));
    const float gridHeight = std::max(1.f, rows) * step;
    stretch(p.board, {0, banner}, {-kSideColumn, 0});
    at(p.back, {1, 1}, {-kSideColumn + 80, -80}, {110, 110});
    at(p.help, {1, 1}, {-80, -80}, {110, 110});
    at(p.progress, {1, 1}, {mid, -200}, {kSideColumn - 200, 40});
    at(p.area, {1, 1}, {mid - 30, -gridTop}, {kGridColumns * ColorsBoard::kButtonSpacing + 30, gridHeight},
       {0.5f, 1});
    at(p.barSlider, {1, 1}, {mid + 300 + 18, -gridTop - kKnob / 2}, {kSliderWidth, gridHeight - kKnob},
       {0.5f, 1});
    at(p.bomb, {1, 0}, {-kSideColumn + 80, toolY}, {120, 120});
    at(p.paint, {1, 0}, {-kSideColumn + 220, toolY}, {120, 120});
    at(p.hint, {1, 0}, {-kSideColumn + 360, toolY}, {120, 120});
    at(p.zoom, {1, 0}, {-180, toolY}, {280, 36});
    if (p.palette) p.palette->columns = kGridColumns;
}

void layoutPlay(engine::Canvas* canvas, Vector2 size, engine::GameObject* protector) {
    Play p = findPlay(canvas);
    if (engine::Ui::landscape(canvas))
        landscapePlay(p, size);
    else
        portraitPlay(p, size);
    // The announcement and the card telling why a picture cannot be played stand over the board's middle.
    for (RectTransform* over : {p.message, child(canvas, "pictureProblem")})
        if (over && p.board) over->setPosition(p.board->position());
    if (p.message && p.board) p.message->setSizeDelta({std::min(900.f, p.board->size().x - 40), 120});
    if (p.palette) p.palette->arrange();
    // The palette's slider shows only when some rows are out of sight.
    if (p.barSlider) p.barSlider->gameObject()->setActive(p.palette && p.palette->overflow() > 0);
    // The restore protector covers the whole window, in screen pixels.
    if (protector) {
        const float w = static_cast<float>(engine::Screen::width()),
                    h = static_cast<float>(engine::Screen::height());
        protector->transform()->setPosition({w / 2, h / 2, 0});
        if (auto* box = protector->getComponent<engine::BoxCollider2D>()) box->setSize({w, h});
    }
}

// Portrait: the picture above the suggestions and two rows of buttons; landscape: the picture on the
// left, the suggestions and buttons in a column on the right.
void layoutEnd(engine::Canvas* canvas, Vector2 size) {
    const bool wide = engine::Ui::landscape(canvas);
    const float banner = bannerStripHeight();
    // Buttons keep their places relative to a column centre: the bottom middle, or the right side. In
    // portrait they are placed for a banner below them and move down into its strip when there is none.
    const Vector2 a = wide ? Vector2{1, 0.5f} : Vector2{0.5f, 0};
    const float x = wide ? -430 : 0,
                y = wide ? -size.y / 2 + banner + 100 : banner - platform::AdOverlayView::kBannerHeight;
    const struct {
        const char* name;
        Vector2 pos;
    } buttons[] = {{"downloadBtn", {-270, 430}},   {"gifBtn", {-90, 430}},     {"shareBtn", {90, 430}},
                   {"changeShapeBtn", {270, 430}}, {"replayBtn", {-180, 250}}, {"returnBtn", {180, 250}},
                   {"ShapesBoard", {0, 355}},      {"NextPicture", {0, 600}}};
    for (const auto& b : buttons)
        if (RectTransform* r = child(canvas, b.name)) {
            r->setAnchors(a, a);
            r->setAnchoredPosition({x + b.pos.x, y + b.pos.y});
        }
    if (RectTransform* shapes = child(canvas, "ShapesBoard")) shapes->setPivot({0.5f, 0.5f});
    if (RectTransform* next = child(canvas, "NextPicture")) next->setPivot({0.5f, 0.5f});
    RectTransform* title = child(canvas, "endTitle");
    if (wide) {
        stretch(child(canvas, "EndBoardArea"), {40, banner + 20}, {-860, -kEndHeader});
        at(title, {0, 1}, {(size.x - 860) / 2, -70}, {900, 120});
    } else {
        stretch(child(canvas, "EndBoardArea"), {40, 700 + y}, {-40, -kEndHeader});
        at(title, {0.5f, 1}, {0, -70}, {900, 120});
    }
}

}  // namespace

float bannerStripHeight() {
    return Tamber::TamberAdsSdk::AreBannersOn() ? platform::AdOverlayView::kBannerHeight : 0;
}

void layoutColoringScreens(engine::Canvas* playing, engine::Canvas* end, BoardFrame& frame) {
    frame.playArea = child(playing, "BoardArea");
    frame.endArea = child(end, "EndBoardArea");
    // Found now, before the grid: a search by name later would walk every cell.
    engine::Ref<engine::GameObject> protector = engine::GameObject::findIn("disableProtector", false);
    engine::Ui::onLayout(playing,
                         [playing, protector](Vector2 size) { layoutPlay(playing, size, protector.get()); });
    // The palette's strip follows its rows: when the bar is built and when a colour leaves a row.
    if (RectTransform* bar = child(playing, "PaletteArea/ColorsBoardMask"))
        if (auto* palette = bar->gameObject()->getComponent<ColorsBoard>())
            palette->onShapeChanged = [playing, protector] {
                layoutPlay(playing, engine::Ui::size(playing), protector.get());
            };
    engine::Ui::onLayout(end, [end](Vector2 size) { layoutEnd(end, size); });
}

}  // namespace hueworks
