#include "scenes/ColoringLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/io/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "game/BoardFrame.h"
#include "game/ColorBarSlider.h"
#include "game/ColorsBoard.h"
#include "platform/ads/AdOverlayView.h"

namespace hueworks {

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Ui::anchor;

constexpr float kBanner = platform::AdOverlayView::kBannerHeight;  // reserved whether shown or not
constexpr float kTopBar = 170;      // back, progress and help along the top (portrait)
constexpr float kPalette = 220;     // the palette bar's strip (portrait)
constexpr float kToolRow = 150;     // boosters and zoom (portrait: above the palette's slider)
constexpr float kSideColumn = 760;  // the side column (landscape)
constexpr int kGridColumns = 4;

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
    RectTransform *board, *area, *bar, *barSlider, *progress, *message, *back, *help, *bomb, *paint, *zoom;
    ColorsBoard* palette;
    ColorBarSlider* scroller;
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
           child(c, "sliderZoom"),
           nullptr,
           nullptr};
    if (p.bar) p.palette = p.bar->gameObject()->getComponent<ColorsBoard>();
    if (p.barSlider) p.scroller = p.barSlider->gameObject()->getComponent<ColorBarSlider>();
    return p;
}

void setDirection(RectTransform* r, engine::SliderDirection d) {
    if (auto* s = r ? r->gameObject()->getComponent<engine::Slider>() : nullptr) s->setDirection(d);
}

void portraitPlay(const Play& p, Vector2 size) {
    const float toolY = kBanner + kPalette + 60 + kToolRow / 2;
    stretch(p.board, {0, toolY + kToolRow / 2 + 10}, {0, -kTopBar});
    at(p.back, {0, 1}, {80, -80}, {110, 110});
    at(p.help, {1, 1}, {-80, -80}, {110, 110});
    at(p.progress, {0.5f, 1}, {0, -70}, {std::min(size.x - 360, 700.f), 40});
    if (p.area) {
        p.area->setAnchors({0, 0}, {1, 0});
        p.area->setPivot({0.5f, 0});
        p.area->setSizeDelta({0, kPalette});
        p.area->setAnchoredPosition({0, kBanner});
    }
    at(p.barSlider, {0.5f, 0}, {0, kBanner + kPalette + 30}, {std::min(0.8f * size.x, 900.f), 36});
    setDirection(p.barSlider, engine::SliderDirection::LeftToRight);
    at(p.bomb, {0, 0}, {80, toolY}, {120, 120});
    at(p.paint, {0, 0}, {220, toolY}, {120, 120});
    at(p.zoom, {1, 0}, {-230, toolY}, {340, 36});
    if (p.palette) p.palette->columns = 0;
    if (p.scroller) p.scroller->vertical = false;
}

// The side column, right of the board: buttons and progress on top, the palette grid and its slider,
// the tools above the banner's strip.
void landscapePlay(const Play& p, Vector2 size) {
    const float mid = -kSideColumn / 2;  // the column's centre, from the right edge
    const float gridTop = 300, toolY = kBanner + 30 + kToolRow / 2;
    const float gridHeight = std::max(150.f, size.y - gridTop - (toolY + kToolRow / 2 + 20));
    stretch(p.board, {0, kBanner}, {-kSideColumn, 0});
    at(p.back, {1, 1}, {-kSideColumn + 80, -80}, {110, 110});
    at(p.help, {1, 1}, {-80, -80}, {110, 110});
    at(p.progress, {1, 1}, {mid, -200}, {kSideColumn - 200, 40});
    at(p.area, {1, 1}, {mid - 30, -gridTop}, {kGridColumns * ColorsBoard::kButtonSpacing, gridHeight},
       {0.5f, 1});
    at(p.barSlider, {1, 1}, {mid + 300 + 18, -gridTop}, {36, gridHeight}, {0.5f, 1});
    setDirection(p.barSlider, engine::SliderDirection::TopToBottom);
    at(p.bomb, {1, 0}, {-kSideColumn + 80, toolY}, {120, 120});
    at(p.paint, {1, 0}, {-kSideColumn + 220, toolY}, {120, 120});
    at(p.zoom, {1, 0}, {-190, toolY}, {300, 36});
    if (p.palette) p.palette->columns = kGridColumns;
    if (p.scroller) p.scroller->vertical = true;
}

void layoutPlay(engine::Canvas* canvas, Vector2 size) {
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
    if (p.scroller) p.scroller->sliderControl();
    // The restore protector covers the whole window, in screen pixels.
    if (auto* protector = engine::GameObject::find("disableProtector")) {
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
    // Buttons keep their places relative to a column centre: the bottom middle, or the right side.
    const Vector2 a = wide ? Vector2{1, 0.5f} : Vector2{0.5f, 0};
    const float x = wide ? -430 : 0, y = wide ? -size.y / 2 + kBanner + 100 : 0;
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
        stretch(child(canvas, "EndBoardArea"), {40, kBanner + 20}, {-860, -170});
        at(title, {0, 1}, {(size.x - 860) / 2, -90}, {900, 120});
    } else {
        stretch(child(canvas, "EndBoardArea"), {40, 700}, {-40, -170});
        at(title, {0.5f, 1}, {0, -90}, {900, 120});
    }
}

}  // namespace

void layoutColoringScreens(engine::Canvas* playing, engine::Canvas* end, BoardFrame& frame) {
    frame.playArea = child(playing, "BoardArea");
    frame.endArea = child(end, "EndBoardArea");
    engine::Ui::onLayout(playing, [playing](Vector2 size) { layoutPlay(playing, size); });
    engine::Ui::onLayout(end, [end](Vector2 size) { layoutEnd(end, size); });
}

}  // namespace hueworks
