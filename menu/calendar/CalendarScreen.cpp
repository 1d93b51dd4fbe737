/*
 * Builds the calendar screen's object tree in code, wires its managers together and leaves it
 * hidden. buildCalendarScreen adds the CalendarManager to the canvas root first, because the
 * header, month and tail builders each store their own manager in it. Those builders give sizes
 * but leave the final places to arrange, which runs from the canvas's layout callback and finds
 * the parts by name. addCalendarButton makes the opener, which activates the screen it is given.
 * Click handlers capture engine::Ref handles and test them at each click.
 */
#include "menu/calendar/CalendarScreen.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/theme/ThemeColor.h"
#include "menu/calendar/BodyManager.h"
#include "menu/calendar/ButtonManager.h"
#include "menu/calendar/CalendarDay.h"
#include "menu/calendar/CalendarManager.h"
#include "menu/calendar/HeaderManager.h"
#include "menu/calendar/TailManager.h"
#include "menu/calendar/TodayBadge.h"
#include "menu/kit/MenuArt.h"
#include "menu/kit/ScreenKit.h"

namespace hueworks {

namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr UiRole kInk = UiRole::Ink, kMuted = UiRole::MutedInk, kDay = UiRole::Surface,
                 kAccent = UiRole::Accent;

// The callers pass rectangles they have just made, since the text component is added here. The
// returned text lets them keep it for later changes or set more on it.
engine::Text* text(RectTransform* r, const std::string& s, float size, Paint color, bool bold = false) {
    auto* t = r->gameObject()->addComponent<engine::Text>();
    t->setText(s);
    // Font sizes are whole numbers, cut down: the legend's 0.045 * 1080 = 48.6 becomes 48. The
    // lower bound of 1 keeps a tiny size from becoming 0.
    t->setFontSize(std::max(1, static_cast<int>(size)));
    ThemeColor::bind(t, color);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    t->setWrap(false);
    // The words are no pointer target, so a tap on a button's caption reaches the button behind
    // it.
    t->setRaycastTarget(false);
    if (bold) t->setFontStyle(engine::FontStyle::Bold);
    return t;
}

// A pill: the corner radius is half the shorter side. An arrow of 151.2 by 129.6 gets 64.8, which
// rounds its left and right ends fully. No click handler is set here; the caller adds it.
engine::Button* button(const std::string& name, engine::Transform* parent, Vector2 size,
                       const std::string& caption, float fontSize, Paint fill, Paint ink = kInk) {
    RectTransform* r = engine::Ui::rect(name, parent, size);
    ScreenKit::card(r, fill, std::min(size.x, size.y) / 2);
    auto* b = r->gameObject()->addComponent<engine::Button>();
    RectTransform* label = engine::Ui::rect("Text", r);
    label->stretchToParent();
    text(label, caption, fontSize, ink, true);
    return b;
}

// One label serves two components: CalendarDay gets its rectangle, ButtonManager its text. The
// text starts empty, so a cell shows no number until it is filled in.
engine::GameObject* dayCell(engine::Transform* parent, float size) {
    RectTransform* r = engine::Ui::rect("DayCell", parent, {size, size});
    r->gameObject()->addComponent<engine::Button>();  // before ButtonManager, which finds it when created
    CalendarDay* look = CalendarDay::decorate(r, size);
    RectTransform* label = engine::Ui::rect("label", r);
    label->stretchToParent();
    engine::Text* number = text(label, "", size * 0.4f, kInk);
    look->number = label;
    r->gameObject()->addComponent<ButtonManager>()->label = number;
    return r->gameObject();
}

// A bare rectangle of a day's size, with nothing to draw or tap. It takes up a slot in the grid
// and so pushes the days after it one column on.
engine::GameObject* emptyCell(engine::Transform* parent, float size) {
    return engine::Ui::rect("EmptyCell", parent, {size, size})->gameObject();
}

// Sizes in design units, taken from the phone design (W = 1080): one set for both orientations.
constexpr float kW = 1080;
constexpr float kGap = 0.012f * kW;
constexpr float kCell = 130;
// Seven cells and the six gaps between them: 910 + 77.76 = 987.76, inside the 1080 design width.
constexpr float kMonthWidth = 7 * kCell + 6 * kGap;
constexpr float kWeekdaysHeight = 0.5f * kCell;
// Weekday row 65, a space of 13, then six rows with five gaps, 780 + 64.8: 922.8 in all. Six rows
// are enough for any month: 31 days that start in the last column need 6 + 31 = 37 of the 42
// slots.
constexpr float kMonthHeight = kWeekdaysHeight + 0.1f * kCell + 6 * kCell + 5 * kGap;
constexpr float kPanelWidth = 0.92f * kW;

void buildHeader(RectTransform* root, CalendarManager* calendar) {
    RectTransform* header = engine::Ui::rect("Header", root, {kPanelWidth, 0.16f * kW});
    calendar->headerManager = header->gameObject()->addComponent<HeaderManager>();
    RectTransform* title = engine::Ui::rect("title", header);  // between the arrows
    title->setAnchors({0, 0}, {1, 1});
    // Keeps 172.8 units free at each end for the 151.2 wide arrows. Anchored to both sides of the
    // header, the title narrows with it when arrange gives the landscape column less width.
    title->setOffsetMin({0.16f * kW, 0});
    title->setOffsetMax({-0.16f * kW, 0});
    calendar->headerManager->title = text(title, "", 0.065f * kW, kInk, true);
    const Vector2 arrow{0.14f * kW, 0.12f * kW};
    engine::Button* prev = button("prevBtn", header, arrow, "<", 0.07f * kW, kDay);
    engine::Ui::anchor(static_cast<RectTransform*>(prev->transform()), {0, 0.5f}, {0, 0.5f}, {0, 0}, arrow);
    engine::Button* next = button("nextBtn", header, arrow, ">", 0.07f * kW, kDay);
    engine::Ui::anchor(static_cast<RectTransform*>(next->transform()), {1, 0.5f}, {1, 0.5f}, {0, 0}, arrow);
    engine::Ref<CalendarManager> self(calendar);
    prev->onClick.addListener([self] {
        if (self) self->OnGoToPreviousOrNextMonthButtonClicked("Prev");
    });
    next->onClick.addListener([self] {
        if (self) self->OnGoToPreviousOrNextMonthButtonClicked("Next");
    });
}

// The weekday row over the day grid, one block the layout moves as a whole.
void buildMonth(RectTransform* root, CalendarManager* calendar) {
    // The columns run from Sunday to Saturday, so the cells put into Body must start the week on
    // Sunday too, or the dates stand under the wrong names.
    static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    RectTransform* month = engine::Ui::rect("Month", root, {kMonthWidth, kMonthHeight});
    RectTransform* row =
        engine::Ui::place("Weekdays", month, {0.5f, 1}, {0, 0}, {kMonthWidth, kWeekdaysHeight});
    for (std::size_t i = 0; i < kDays.size(); ++i) {
        // Steps by a cell and a gap, as the grid does, to keep each name over its column: Sat, i =
        // 6, starts at 857.76 and ends at 987.76, the block's full width.
        RectTransform* d = engine::Ui::place(
            kDays[i], row, {0, 0.5f}, {static_cast<float>(i) * (kCell + kGap), 0}, {kCell, kWeekdaysHeight});
        text(d, kDays[i], kCell * 0.3f, i == 0 ? kAccent : kMuted, true);
    }
    // Hung from the block's bottom edge with room for exactly six rows; what remains under the
    // weekday row is the space of 13.
    RectTransform* body =
        engine::Ui::place("Body", month, {0.5f, 0}, {0, 0}, {kMonthWidth, 6 * kCell + 5 * kGap});
    auto* grid = body->gameObject()->addComponent<engine::GridLayoutGroup>();
    grid->setCellSize({kCell, kCell});
    grid->setSpacing({kGap, kGap});
    // A fixed count makes each row a week, whatever the width.
    grid->setConstraint(engine::GridConstraint::FixedColumnCount, 7);
    auto* manager = body->gameObject()->addComponent<BodyManager>();
    // BodyManager is handed functions that build a cell, not cells. Both use kCell, the size the
    // grid is set to above.
    manager->dayCellTemplate = [](engine::Transform* parent) { return dayCell(parent, kCell); };
    manager->emptyCellTemplate = [](engine::Transform* parent) { return emptyCell(parent, kCell); };
    calendar->bodyManager = manager;
}

void buildTail(RectTransform* root, CalendarManager* calendar) {
    RectTransform* tail = engine::Ui::rect("Tail", root, {kPanelWidth, 0.1f * kW});
    calendar->tailManager = tail->gameObject()->addComponent<TailManager>();
    RectTransform* legend = engine::Ui::rect("legend", tail);
    legend->stretchToParent();
    calendar->tailManager->legend = text(legend, "", 0.045f * kW, kMuted);
}

// Portrait: title, month and legend down the screen, Close at the foot. Landscape: the month on the
// right, title, legend and Close in a column on the left.
void arrange(RectTransform* root, Vector2 size) {
    // The downcast relies on the four parts having been made through Ui::rect. The names must
    // match those the builders use.
    auto part = [root](const char* name) {
        engine::Transform* t = root->find(name);
        return t ? static_cast<RectTransform*>(t) : nullptr;
    };
    RectTransform *header = part("Header"), *month = part("Month"), *tail = part("Tail"),
                  *close = part("closeBtn");
    // With one part missing nothing is moved, rather than half the screen.
    if (!header || !month || !tail || !close) return;
    // A square window takes the portrait branch.
    if (size.x > size.y) {
        // The left column gets what the month and three margins leave. At a width of 1920, side is
        // 1920 - 987.76 - 129.6 = 802.64. The month's left edge is at 867.44, so centre is 433.72
        // and the column keeps 32.4 free on either side.
        const float side = std::min(size.x - kMonthWidth - 0.12f * kW, kPanelWidth);
        const float centre = (size.x - kMonthWidth - 0.06f * kW) / 2;
        engine::Ui::anchor(month, {1, 0.5f}, {1, 0.5f}, {-0.06f * kW, 0}, {kMonthWidth, kMonthHeight});
        engine::Ui::anchor(header, {0, 0.5f}, {0.5f, 0.5f}, {centre, 0.2f * kW}, {side, 0.16f * kW});
        engine::Ui::anchor(tail, {0, 0.5f}, {0.5f, 0.5f}, {centre, 0}, {side, 0.1f * kW});
        engine::Ui::anchor(close, {0, 0.5f}, {0.5f, 0.5f}, {centre, -0.22f * kW}, close->sizeDelta());
        return;
    }
    // Offsets run down from the top edge: the header takes 64.8 to 237.6, the month 280.8 to
    // 1203.6, and the legend starts one gap lower at 1216.56. Close is measured from the bottom
    // edge instead.
    engine::Ui::anchor(header, {0.5f, 1}, {0.5f, 1}, {0, -0.06f * kW}, {kPanelWidth, 0.16f * kW});
    engine::Ui::anchor(month, {0.5f, 1}, {0.5f, 1}, {0, -0.26f * kW}, {kMonthWidth, kMonthHeight});
    engine::Ui::anchor(tail, {0.5f, 1}, {0.5f, 1}, {0, -0.26f * kW - kMonthHeight - kGap},
                       {kPanelWidth, 0.1f * kW});
    engine::Ui::anchor(close, {0.5f, 0}, {0.5f, 0}, {0, 0.06f * kW}, close->sizeDelta());
}

}  // namespace

engine::GameObject* buildCalendarScreen() {
    engine::Canvas* canvas = engine::Ui::canvas("CalendarCanvas", kCalendarSortingOrder);
    auto* root = static_cast<RectTransform*>(canvas->transform());
    RectTransform* background = engine::Ui::rect("Background", root);
    background->stretchToParent();
    ThemeColor::bind(background->gameObject()->addComponent<engine::Image>(), UiRole::Background);
    auto* calendar = root->gameObject()->addComponent<CalendarManager>();
    buildHeader(root, calendar);
    buildMonth(root, calendar);
    buildTail(root, calendar);
    engine::Button* close = button("closeBtn", root, {0.5f * kW, 0.12f * kW}, "Close", 0.05f * kW,
                                   UiRole::AccentFill, UiRole::OnAccent);
    engine::Ref<engine::GameObject> screen(root->gameObject());
    // Closing hides the screen and keeps its objects, so the opener can show the same one again.
    close->onClick.addListener([screen] {
        if (screen) screen->setActive(false);
    });
    engine::FocusScope::add(root->gameObject(), close);
    engine::Ui::onLayout(canvas, [root](Vector2 size) { arrange(root, size); });
    // Hidden last, once the parts are wired; opening it later gives CalendarManager its onEnable,
    // which brings the days up to date.
    root->gameObject()->setActive(false);
    return root->gameObject();
}

engine::Button* addCalendarButton(engine::Transform* parent, engine::GameObject* calendarScreen) {
    RectTransform* r = engine::Ui::rect("calendarBtn", parent, {0, 0});
    r->setAnchors({1, 0.5f}, {1, 0.5f});
    r->setPivot({1, 0.5f});
    const float side = 0.1f * kW;
    r->setSizeDelta({side, side});
    r->setAnchoredPosition({-0.2f * side, 0});
    // Fully transparent, but it gives the button an area to hit: the icon's text takes no pointer.
    r->gameObject()->addComponent<engine::Image>()->setColor({1, 1, 1, 0});
    auto* b = r->gameObject()->addComponent<engine::Button>();
    RectTransform* glyph = engine::Ui::rect("Icon", r);
    glyph->stretchToParent();
    text(glyph, "\xEE\xA1\xB8", 0.7f * side, kAccent)
        ->setFontId(1);  // the icon font's calendar page (U+E878)
    // A dot at the top-right corner while the picture of the day waits to be finished.
    const float dot = 0.3f * side;
    RectTransform* badge = engine::Ui::rect("todayBadge", r, {dot, dot});
    badge->setAnchors({1, 1}, {1, 1});
    badge->setPivot({0.5f, 0.5f});
    // The dot's centre sits 12.96 units in from the corner, so the dot, 32.4 across, hangs a
    // little over the button's edge.
    badge->setAnchoredPosition({-0.12f * side, -0.12f * side});
    auto* disc = badge->gameObject()->addComponent<engine::Image>();
    disc->setSprite(MenuArt::disc(static_cast<int>(dot), {236, 72, 96, 255}));
    disc->setRaycastTarget(false);
    // Stays hidden until TodayBadge's start has looked at the day's record.
    badge->gameObject()->setActive(false);
    // The component sits on the button, not on the dot it switches off, so its repeated check
    // keeps running while the dot is hidden.
    r->gameObject()->addComponent<TodayBadge>()->badge = badge->gameObject();
    engine::Ref<engine::GameObject> screen(calendarScreen);
    b->onClick.addListener([screen] {
        if (screen) screen->setActive(true);
    });
    return b;
}

}  // namespace hueworks
