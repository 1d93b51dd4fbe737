/*
 * Builds the palette's buttons when the board's grid is ready, lays them out in rows and scrolls
 * them inside the area. Board signals drive it: painted cells move the gauges, a used-up colour
 * removes its button, and selection changes set the looks. Presses and keys go the other way, as
 * requests to the board. Destroyed buttons linger until the frame ends, so layout and lookups
 * leave out those queued for destruction, and lateUpdate arranges the rest again once the count
 * has changed.
 */
#include "game/palette/ColorsBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/input/InputState.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/board/BoardModel.h"
#include "game/palette/ColorBtn.h"
#include "game/palette/ColorBtnProgress.h"

namespace hueworks {

namespace {
constexpr float kStep = ColorsBoard::kButtonSpacing;
constexpr float kSidePadding = 15;  // the strip's margin left and right of the buttons
}  // namespace

void ColorsBoard::awake() {
    BoardModel* b = board.get();
    if (!b) return;
    listening_.connect(*b, b->gridBuilt, [this] { getList(); });
    listening_.connect(*b, b->cellPainted, [this](int, int colorID, BoardModel::By) {
        ColorBtn* btn = buttonOf(colorID);
        if (btn && btn->progress) btn->progress->setProgressColorBtn(board->colorRemaining()[colorID]);
    });
    // A used-up colour's button goes (the bar shrinks at the end of the frame).
    listening_.connect(*b, b->colourUsedUp, [this](int colorID, bool) {
        // From here on buttonOf and liveButtons pass this button over, though its entry stays in
        // the list so the other ids keep their slots.
        if (ColorBtn* btn = buttonOf(colorID)) engine::Object::destroy(btn->gameObject());
    });
    listening_.connect(*b, b->selectionChanged, [this](int id, bool reveal) { showSelection(id, reveal); });
    listening_.connect(*b, b->wrongColourTapped, [this](int colorID) { pulse(colorID); });
}

void ColorsBoard::onDestroy() {
    // The callbacks hold a bare this, so they must be gone before the palette is.
    listening_.clear();
}

// The selected colour's button ringed and raised, a colour a booster put aside held, the rest plain.
void ColorsBoard::showSelection(int selected, bool reveal) {
    // The put-aside colour is shown as held only while nothing is selected (-1); a real selection
    // takes its ring away.
    const int aside = board ? board->putAsideColour() : -1;
    for (ColorBtn* btn : liveButtons()) {
        const ColorBtn::Look look = btn->colorID == selected                  ? ColorBtn::Look::Selected
                                    : selected == -1 && btn->colorID == aside ? ColorBtn::Look::Held
                                                                              : ColorBtn::Look::Normal;
        if (btn->look() != look) btn->setLook(look);
    }
    if (ColorBtn* btn = reveal ? buttonOf(selected) : nullptr) this->reveal(*btn);
}

void ColorsBoard::getList() {
    if (!board || !colorsBoardMask) return;
    listColor = board->grid().listColor;
    const int n = static_cast<int>(listColor.size());
    auto& prefabs = engine::Engine::current().prefabs();
    if (!prefabs.has(colorBtn))
        prefabs.add(colorBtn, [](engine::Transform* parent) { return ColorBtn::buildTemplate(parent); });
    // Entry 0 gets no button: colour k goes into slot k - 1, which buttonOf relies on.
    for (int k = 1; k < n; ++k) createColorBtn(listColor[k], k);
    // The bar's size and place follow its buttons rather than a width per button.
    arrange();
    if (onShapeChanged) onShapeChanged();
    // Comes after arrange, because selecting can scroll the bar to the button and that needs the
    // rows in place.
    if (!listColorBtn.empty() && listColorBtn.front()) listColorBtn.front()->selectColorID();
}

void ColorsBoard::createColorBtn(engine::Color32 color, int colorID) {
    engine::GameObject* go =
        engine::instantiate(colorBtn, {position.x, position.y, 0}, colorsBoardMask.get());
    // A provisional place; arrange then anchors the button to its row and column.
    if (go) go->transform()->setLocalPosition({position.x, position.y, 0});
    ColorBtn* btn = go ? go->getComponent<ColorBtn>() : nullptr;
    // A failed button is stored as null too, so that later colours keep their slots.
    listColorBtn.push_back(btn);
    if (!btn) return;
    btn->player = player;
    btn->board = board;
    btn->barRect = colorsBoardMask;
    go->setName("ColorBtn_" + std::to_string(colorID));
    btn->setColorBtn(engine::Color::fromBytes(color), colorID);
    // The cells left when the bar is built make up the whole gauge: of 40, 10 left reads 1 - 10/40
    // = 0.75.
    if (btn->progress && board && colorID < static_cast<int>(board->colorRemaining().size()))
        btn->progress->setMaxPixelColorBtn(static_cast<float>(board->colorRemaining()[colorID]));
    position.x += kButtonSpacing;
}

std::vector<ColorBtn*> ColorsBoard::liveButtons() const {
    std::vector<ColorBtn*> live;
    for (const auto& ref : listColorBtn)
        if (ColorBtn* b = ref.get(); b && !b->gameObject()->destroyQueued()) live.push_back(b);
    return live;
}

int ColorsBoard::liveCount() const {
    return static_cast<int>(liveButtons().size());
}

engine::RectTransform* ColorsBoard::area() const {
    return colorsBoardMask ? dynamic_cast<engine::RectTransform*>(colorsBoardMask->parent()) : nullptr;
}

// With a step of 150, a width of 1080 gives (1080 - 30) / 150 = 7 columns. A strip too narrow for
// one button still gets 1.
int ColorsBoard::columnsFitting(float width) {
    return std::max(1, static_cast<int>(std::floor((width - 2 * kSidePadding) / kStep)));
}

// A fixed column count wins over what the area's width would fit. The result is at least 1, as
// columnsUsed and rows divide by it or clamp to it.
int ColorsBoard::across() const {
    if (columns > 0) return columns;
    const engine::RectTransform* a = area();
    return a ? columnsFitting(a->size().x) : std::max(1, liveCount());  // a bare bar: one row
}

int ColorsBoard::columnsUsed() const {
    // Three buttons where 7 fit use 3 columns, so the bar is only as wide as they are and stays
    // centred. An empty palette counts 1, which keeps the divisions in arrange and reveal valid.
    return std::clamp(liveCount(), 1, across());
}

int ColorsBoard::rows() const {
    // Rounds up: 15 buttons, 7 across, give (15 + 6) / 7 = 3 rows.
    return std::max(1, (liveCount() + across() - 1) / across());
}

float ColorsBoard::overflow() const {
    const engine::RectTransform* a = area();
    // Worked out from the live buttons rather than the bar's size, so it is right even before
    // arrange has resized the bar. Three rows of 150 in an area 320 high leave 130 to scroll.
    return a ? std::max(0.f, static_cast<float>(rows()) * kStep - a->size().y) : 0.f;
}

void ColorsBoard::arrange() {
    if (!colorsBoardMask) return;
    const std::vector<ColorBtn*> live = liveButtons();
    // What was laid out is remembered, so lateUpdate can tell when buttons have gone and whether
    // the shape changed.
    arrangedCount_ = static_cast<int>(live.size());
    arrangedRows_ = rows();
    arrangedColumns_ = columnsUsed();
    engine::RectTransform* bar = colorsBoardMask.get();
    if (area()) {
        // Rows from the top of the area, centred across it; the scroll stays where it was, within range.
        bar->setAnchors({0.5f, 1}, {0.5f, 1});
        // With pivot and anchor at the top, the bar's y is the scroll distance itself: 0 shows the
        // first row, and a larger y moves the bar up.
        bar->setPivot({0.5f, 1});
        bar->setSizeDelta(
            {kStep * static_cast<float>(arrangedColumns_), kStep * static_cast<float>(arrangedRows_)});
        // When a row has gone the old offset may reach too far: 130 with nothing left to scroll
        // becomes 0.
        bar->setAnchoredPosition({0, std::clamp(bar->anchoredPosition().y, 0.f, overflow())});
    } else {
        // A bare bar: one row, as wide as its buttons.
        bar->setSizeDelta({kStep * static_cast<float>(live.size()), kStep});
    }
    for (std::size_t i = 0; i < live.size(); ++i) {
        auto* r = dynamic_cast<engine::RectTransform*>(live[i]->transform());
        if (!r) continue;
        // The place comes from the index among live buttons, not the colour id, so gaps close.
        // Index 8 in 7 columns is column 1, row 1, centred at (225, -225) with a step of 150.
        const int col = static_cast<int>(i) % arrangedColumns_, row = static_cast<int>(i) / arrangedColumns_;
        r->setAnchors({0, 1}, {0, 1});
        r->setAnchoredPosition(
            {kStep * (static_cast<float>(col) + 0.5f), -kStep * (static_cast<float>(row) + 0.5f)});
    }
}

void ColorsBoard::lateUpdate() {
    // A used-up colour leaves the rows: the rest close up, and the strip follows a change of rows.
    if (arrangedCount_ >= 0 && liveCount() != arrangedCount_) {
        const int rowsBefore = arrangedRows_, columnsBefore = arrangedColumns_;
        arrange();
        // Told only when rows or columns differ: with 7 across, going from 15 buttons to 14 drops
        // a row and calls it, from 14 to 13 does not.
        if (onShapeChanged && (rows() != rowsBefore || columnsUsed() != columnsBefore)) onShapeChanged();
    }
    // Checked every frame, so painting, a new selection and a lost button all move the mark
    // without signals of their own.
    markLocator();
}

void ColorsBoard::markLocator() {
    ColorBtn* selected = board ? buttonOf(board->selected()) : nullptr;
    if (selected) {
        const int id = selected->colorID;
        const auto& remaining = board->colorRemaining();
        const int left = id < static_cast<int>(remaining.size()) ? remaining[id] : 0;
        // The mark shows from kLocatorCells cells left down to 1; a finished colour has nothing to
        // locate.
        if (left <= 0 || left > kLocatorCells) selected = nullptr;
    }
    if (located_.get() == selected) return;
    if (located_) located_->setLocator(false);
    located_ = selected;
    if (selected) selected->setLocator(true);
}

ColorBtn* ColorsBoard::buttonOf(int colorID) const {
    // Ids of 0 and below, such as the -1 of no selection, fall outside the list and give null.
    const int slot = colorID - 1;
    if (slot < 0 || slot >= static_cast<int>(listColorBtn.size())) return nullptr;
    ColorBtn* btn = listColorBtn[slot].get();
    return btn && !btn->gameObject()->destroyQueued() ? btn : nullptr;
}

void ColorsBoard::scrollTo(float y) {
    engine::RectTransform* a = area();
    if (!a || !colorsBoardMask) return;
    // A fling still running would carry the bar on from the place set below.
    if (auto* scroller = a->gameObject()->getComponent<engine::ScrollRect>()) scroller->stopMovement();
    colorsBoardMask->setAnchoredPosition({0, std::clamp(y, 0.f, overflow())});
}

bool ColorsBoard::shown(const ColorBtn& btn) const {
    const engine::RectTransform* a = area();
    const auto* r = dynamic_cast<const engine::RectTransform*>(btn.transform());
    // Without an area nothing cuts the bar off, so a button counts as shown.
    if (!a || !r) return r != nullptr;
    const engine::Rect inside = a->worldRect(), rect = r->worldRect();
    // Absorbs rounding, so a button flush with the area's edge is not taken as cut off.
    constexpr float kSlack = 1;
    return rect.xMin() >= inside.xMin() - kSlack && rect.xMax() <= inside.xMax() + kSlack &&
           rect.yMin() >= inside.yMin() - kSlack && rect.yMax() <= inside.yMax() + kSlack;
}

bool ColorsBoard::reveal(const ColorBtn& btn) {
    const engine::RectTransform* a = area();
    if (!a || shown(btn)) return shown(btn);
    const std::vector<ColorBtn*> live = liveButtons();
    const auto it = std::find(live.begin(), live.end(), &btn);
    if (it == live.end()) return false;
    // Uses the same order and column count as arrange, so the row matches where the button is laid
    // out.
    const float row = static_cast<float>((it - live.begin()) / columnsUsed());
    const float top = row * kStep, bottom = top + kStep, y = colorsBoardMask->anchoredPosition().y;
    // Scrolls no further than needed: a row above the view goes to its top, one below to its
    // bottom. With a step of 150, a height of 320 and y 0, row 2 ends at 450, so y becomes 130.
    scrollTo(top < y ? top : bottom > y + a->size().y ? bottom - a->size().y : y);
    return shown(btn);
}

void ColorsBoard::selectNext(int step) {
    if (board) board->selectNext(step);
}

void ColorsBoard::selectNearest(int colorID) {
    if (board) board->selectNearest(colorID);
}

void ColorsBoard::pulse(int colorIndex) {
    ColorBtn* btn = buttonOf(colorIndex);
    if (!btn) return;
    // Scrolled into view first, or the pulse could play out of sight.
    reveal(*btn);
    btn->pulse();
}

void ColorsBoard::update() {
    using engine::Input;
    // Keys 1 to 9 stand for colours 1 to 9, and 0, last in the list, for colour 10.
    static const char* const kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    static const char* const kPad[] = {"Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4", "Keypad 5",
                                       "Keypad 6", "Keypad 7", "Keypad 8", "Keypad 9", "Keypad 0"};
    if (!engine::Engine::current().input().anyKeyDown()) return;  // most frames: no key at all
    for (int k = 1; k <= 10; ++k) {
        if (!Input::getKeyDown(kDigits[k - 1]) && !Input::getKeyDown(kPad[k - 1])) continue;
        if (ColorBtn* btn = buttonOf(k)) {
            btn->selectColorID();
            // Asked for directly, so the key brings the button into view whatever the board does
            // with the selection.
            reveal(*btn);
        }
    }
    if (Input::getKeyDown("Tab"))
        selectNext(Input::getKey("Left Shift") || Input::getKey("Right Shift") ? -1 : 1);
}

}  // namespace hueworks
