/*
 * Builds the month calendar as a hidden canvas, plus the button that shows it. buildCalendarScreen
 * reads the canvas size, derives one cell and gap size from it and passes them on to the builders,
 * which stack header, weekday names, day grid and legend from the top down. Header, body and tail
 * each store a manager in the shared CalendarManager, so that component is added before them.
 * Opening and closing only switch the root object on and off, so the same screen is reused.
 */
#include "menu/CalendarScreen.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "menu/BodyManager.h"
#include "menu/ButtonManager.h"
#include "menu/CalendarManager.h"
#include "menu/HeaderManager.h"
#include "menu/TailManager.h"

namespace hueworks {

namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr engine::Color kPaper{0.975f, 0.955f, 0.94f, 1};
constexpr engine::Color kInk{0.22f, 0.2f, 0.28f, 1};
constexpr engine::Color kMuted{0.5f, 0.47f, 0.55f, 1};
constexpr engine::Color kDay{1, 1, 1, 1};
constexpr engine::Color kAccent{0.87058824f, 0.52156866f, 0.87058824f, 1};

// A rect whose top edge sits `top` pixels under its parent's top, full width minus margins.
RectTransform* band(const std::string& name, engine::Transform* parent, float top, float height,
                    float margin) {
    RectTransform* r = engine::Ui::rect(name, parent);
    r->setAnchors({0, 1}, {1, 1});
    r->setPivot({0.5f, 1});
    // The anchors spread over the parent's width, so the size delta is what is added to that
    // width: minus one margin for each side. With y pointing up, the distance below the top is
    // negative in the next call.
    r->setSizeDelta({-2 * margin, height});
    r->setAnchoredPosition({0, -top});
    return r;
}

engine::Text* text(RectTransform* r, const std::string& s, float size, engine::Color color,
                   bool bold = false) {
    auto* t = r->gameObject()->addComponent<engine::Text>();
    t->setText(s);
    // On a tiny screen the size can fall under 1, which the cast turns into 0; the floor keeps it
    // at 1.
    t->setFontSize(std::max(1, static_cast<int>(size)));
    t->setColor(color);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    t->setWrap(false);
    // Labels lie over their button's image, so they let clicks through to it.
    t->setRaycastTarget(false);
    if (bold) t->setFontStyle(engine::FontStyle::Bold);
    return t;
}

engine::Button* button(const std::string& name, engine::Transform* parent, Vector2 size,
                       const std::string& caption, float fontSize, engine::Color fill) {
    RectTransform* r = engine::Ui::rect(name, parent, size);
    r->gameObject()->addComponent<engine::Image>()->setColor(fill);
    auto* b = r->gameObject()->addComponent<engine::Button>();
    RectTransform* label = engine::Ui::rect("Text", r);
    label->stretchToParent();
    text(label, caption, fontSize, kInk, true);
    return b;
}

engine::GameObject* dayCell(engine::Transform* parent, float size) {
    RectTransform* r = engine::Ui::rect("DayCell", parent, {size, size});
    r->gameObject()->addComponent<engine::Image>()->setColor(kDay);
    r->gameObject()->addComponent<engine::Button>();  // before ButtonManager, which finds it when created
    RectTransform* label = engine::Ui::rect("label", r);
    label->stretchToParent();
    engine::Text* number = text(label, "", size * 0.4f, kInk);
    r->gameObject()->addComponent<ButtonManager>()->label = number;
    return r->gameObject();
}

// An object with no picture or button that still takes a slot in the grid. With Sunday first, a
// month that begins on a Wednesday has three blank slots before day 1.
engine::GameObject* emptyCell(engine::Transform* parent, float size) {
    return engine::Ui::rect("EmptyCell", parent, {size, size})->gameObject();
}

// The title fills the whole band and is made before the arrows, so they lie over its two ends.
void buildHeader(RectTransform* root, CalendarManager* calendar, float w) {
    RectTransform* header = band("Header", root, 0.06f * w, 0.16f * w, 0.04f * w);
    calendar->headerManager = header->gameObject()->addComponent<HeaderManager>();
    RectTransform* title = engine::Ui::rect("title", header);
    title->stretchToParent();
    calendar->headerManager->title = text(title, "", 0.065f * w, kInk, true);
    const Vector2 arrow{0.14f * w, 0.12f * w};
    engine::Button* prev = button("prevBtn", header, arrow, "<", 0.07f * w, kDay);
    auto* prevRect = static_cast<RectTransform*>(prev->transform());
    prevRect->setAnchors({0, 0.5f}, {0, 0.5f});
    prevRect->setPivot({0, 0.5f});
    engine::Button* next = button("nextBtn", header, arrow, ">", 0.07f * w, kDay);
    auto* nextRect = static_cast<RectTransform*>(next->transform());
    nextRect->setAnchors({1, 0.5f}, {1, 0.5f});
    nextRect->setPivot({1, 0.5f});
    engine::Ref<CalendarManager> self(calendar);
    prev->onClick.addListener([self] {
        if (self) self->OnGoToPreviousOrNextMonthButtonClicked("Prev");
    });
    next->onClick.addListener([self] {
        if (self) self->OnGoToPreviousOrNextMonthButtonClicked("Next");
    });
}

// Uses the same width and step as the grid in buildBody, so each name stands over its column. With
// cell 100 and gap 10, Tue has index 2 and starts at 220.
void buildWeekdays(RectTransform* root, float top, float cell, float gap) {
    static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    RectTransform* row = band("Weekdays", root, top, cell * 0.5f, 0);
    // Replaces band's full width with a fixed one centred on the screen; the pivot and the
    // distance from the top stay.
    row->setAnchors({0.5f, 1}, {0.5f, 1});
    row->setSizeDelta({7 * cell + 6 * gap, cell * 0.5f});
    for (std::size_t i = 0; i < kDays.size(); ++i) {
        RectTransform* d = engine::Ui::rect(kDays[i], row, {cell, cell * 0.5f});
        d->setAnchors({0, 0.5f}, {0, 0.5f});
        d->setPivot({0, 0.5f});
        d->setAnchoredPosition({static_cast<float>(i) * (cell + gap), 0});
        text(d, kDays[i], cell * 0.3f, i == 0 ? kAccent : kMuted, true);
    }
}

// Room for six rows is reserved whatever the month: 31 days starting on a Saturday take 6 blanks
// and 31 days, 37 slots, more than the 35 of five rows. The legend below therefore keeps its place
// from month to month.
void buildBody(RectTransform* root, CalendarManager* calendar, float top, float cell, float gap) {
    RectTransform* body = band("Body", root, top, 6 * cell + 5 * gap, 0);
    body->setAnchors({0.5f, 1}, {0.5f, 1});
    body->setSizeDelta({7 * cell + 6 * gap, 6 * cell + 5 * gap});
    auto* grid = body->gameObject()->addComponent<engine::GridLayoutGroup>();
    grid->setCellSize({cell, cell});
    grid->setSpacing({gap, gap});
    grid->setConstraint(engine::GridConstraint::FixedColumnCount, 7);
    auto* manager = body->gameObject()->addComponent<BodyManager>();
    // The cell size is captured by value because the manager keeps these functions after this one
    // has returned.
    manager->dayCellTemplate = [cell](engine::Transform* parent) { return dayCell(parent, cell); };
    manager->emptyCellTemplate = [cell](engine::Transform* parent) { return emptyCell(parent, cell); };
    calendar->bodyManager = manager;
}

void buildTail(RectTransform* root, CalendarManager* calendar, float top, float w) {
    RectTransform* tail = band("Tail", root, top, 0.1f * w, 0.04f * w);
    calendar->tailManager = tail->gameObject()->addComponent<TailManager>();
    RectTransform* legend = engine::Ui::rect("legend", tail);
    legend->stretchToParent();
    calendar->tailManager->legend = text(legend, "", 0.045f * w, kMuted);
}

}  // namespace

engine::GameObject* buildCalendarScreen() {
    engine::Canvas* canvas = engine::Ui::pixelCanvas("CalendarCanvas", kCalendarSortingOrder);
    auto* root = static_cast<RectTransform*>(canvas->transform());
    const float w = root->size().x;
    const float h = root->size().y;
    RectTransform* background = engine::Ui::rect("Background", root);
    background->stretchToParent();
    background->gameObject()->addComponent<engine::Image>()->setColor(kPaper);
    auto* calendar = root->gameObject()->addComponent<CalendarManager>();
    buildHeader(root, calendar, w);
    const float gap = 0.012f * w;
    // The smaller of two limits wins. Seven cells and six gaps must fit in 0.92 of the width; six
    // rows, half a cell for the weekday names and five gaps must fit in 0.55 of the height. At
    // 1080 by 1920 the gap is 12.96 and the limits are about 130.8 and 152.5, so the width
    // decides.
    const float cell = std::min((0.92f * w - 6 * gap) / 7, (0.55f * h - 5 * gap) / 6.5f);
    const float weekdaysTop = 0.26f * w;
    buildWeekdays(root, weekdaysTop, cell, gap);
    // The names take half a cell, which leaves a tenth of a cell above the grid.
    const float bodyTop = weekdaysTop + 0.6f * cell;
    buildBody(root, calendar, bodyTop, cell, gap);
    // The grid is six cells and five gaps high; the sixth gap separates it from the legend.
    buildTail(root, calendar, bodyTop + 6 * cell + 6 * gap, w);
    engine::Button* close = button("closeBtn", root, {0.5f * w, 0.12f * w}, "Close", 0.05f * w, kAccent);
    auto* closeRect = static_cast<RectTransform*>(close->transform());
    closeRect->setAnchors({0.5f, 0}, {0.5f, 0});
    closeRect->setPivot({0.5f, 0});
    closeRect->setAnchoredPosition({0, 0.06f * w});
    engine::Ref<engine::GameObject> screen(root->gameObject());
    close->onClick.addListener([screen] {
        if (screen) screen->setActive(false);
    });
    root->gameObject()->setActive(false);
    return root->gameObject();
}

engine::Button* addCalendarButton(engine::Transform* parent, engine::GameObject* calendarScreen) {
    RectTransform* r = engine::Ui::rect("calendarBtn", parent, {0, 0});
    r->setAnchors({1, 0.5f}, {1, 0.5f});
    r->setPivot({1, 0.5f});
    // The bar may be laid out only once it starts, so the button is sized from the screen.
    const float side = 0.1f * static_cast<float>(engine::Screen::width());
    r->setSizeDelta({side, side});
    r->setAnchoredPosition({-0.2f * side, 0});
    // Fully transparent, but still there to be hit: the glyph takes no raycasts, so this image
    // makes the whole square tappable.
    r->gameObject()->addComponent<engine::Image>()->setColor({1, 1, 1, 0});
    auto* b = r->gameObject()->addComponent<engine::Button>();
    RectTransform* glyph = engine::Ui::rect("Icon", r);
    glyph->stretchToParent();
    text(glyph, "\xEE\xA1\xB8", 0.7f * side, kAccent)
        ->setFontId(1);  // the icon font's calendar page (U+E878)
    // With a null or destroyed screen the click does nothing.
    engine::Ref<engine::GameObject> screen(calendarScreen);
    b->onClick.addListener([screen] {
        if (screen) screen->setActive(true);
    });
    return b;
}

}  // namespace hueworks
