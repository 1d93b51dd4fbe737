/*
 * Builds the card of the day once, places its parts for the current frame and fills them from the
 * stored daily picture. build names the children and layOut finds them again by those names, so
 * the two must agree. layOut also sets narrow_, which makes refresh choose shorter wording. start
 * does the first refresh and then checks the date every second. refresh stores the day it shows in
 * day_, and open uses that same day.
 */
#include "menu/library/TodayCard.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/daily/DailyPicture.h"
#include "game/daily/DailyRecord.h"
#include "game/daily/DayPicture.h"
#include "game/theme/ThemeColor.h"
#include "menu/kit/MenuArt.h"
#include "menu/kit/ScreenKit.h"
#include "menu/library/LibraryHeaderLocation.h"

namespace hueworks {

namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr float kCalendarRoom = 130;  // the calendar button's room at the card's right

// Gives null when the name is not found, which callers test. The cast relies on the card's
// children being built with RectTransforms.
RectTransform* child(engine::Transform* parent, const char* name) {
    engine::Transform* t = parent->find(name);
    return t ? static_cast<RectTransform*>(t) : nullptr;
}

// The 100 by 100 size is only a starting value: layOut stretches both lines to the room they have.
// Without wrapping, each stays on one line.
engine::Text* text(const char* name, engine::Transform* parent, int size, Paint ink, bool bold) {
    engine::Text* t =
        ScreenKit::label(name, parent, {100, 100}, "", size, ink, engine::TextAnchor::MiddleLeft, bold);
    t->setWrap(false);
    return t;
}

}  // namespace

// The short form keeps the month's first three letters, and the day has no leading zero: September
// 5 becomes "Sep 5".
std::string TodayCard::dayName(Today::Day day, bool shortMonth) {
    const std::chrono::year_month_day ymd{day};
    const std::string month = Today::monthName(static_cast<int>(static_cast<unsigned>(ymd.month())));
    return (shortMonth ? month.substr(0, 3) : month) + " " + std::to_string(static_cast<unsigned>(ymd.day()));
}

TodayCard* TodayCard::build(engine::Transform* libraryRoot) {
    RectTransform* root = engine::Ui::rect("todayCard", libraryRoot);
    ThemeColor::bind(root->gameObject()->addComponent<engine::Image>(), {UiRole::Surface, 0.96f});
    auto* card = root->gameObject()->addComponent<TodayCard>();
    RectTransform* area = engine::Ui::rect("todayBtn", root);
    // An invisible click surface. The button sits on this inner area and not on the whole card, so
    // the calendar's room at the right stays outside it.
    area->gameObject()->addComponent<engine::Image>()->setColor(engine::Color::clear());
    card->button = area->gameObject()->addComponent<engine::Button>();
    engine::Ref<TodayCard> self(card);
    card->button->onClick.addListener([self] {
        if (self) self->open();
    });
    RectTransform* frame = engine::Ui::rect("Frame", area, {130, 130});
    ScreenKit::card(frame, UiRole::SurfaceSoft, 22);
    // The frame and the parts on it ignore raycasts, so a click on the picture still reaches the
    // button's area.
    frame->gameObject()->getComponent<engine::Image>()->setRaycastTarget(false);
    RectTransform* thumb = ScreenKit::fill("Thumb", frame, 12, 12, 12, 12);
    card->thumb = thumb->gameObject()->addComponent<engine::Image>();
    card->thumb->setPreserveAspect(true);
    card->thumb->setRaycastTarget(false);
    RectTransform* tick = ScreenKit::place("Done", frame, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {50, 50});
    auto* disc = tick->gameObject()->addComponent<engine::Image>();
    disc->setSprite(MenuArt::disc(50, {72, 178, 96, 255}));
    disc->setRaycastTarget(false);
    ScreenKit::icon("Icon", tick, 0xE876, 50, UiRole::OnAccent);
    card->tick = tick->gameObject();
    card->title = text("Title", area, 46, UiRole::Ink, true);
    card->subtitle = text("Subtitle", area, 34, UiRole::MutedInk, false);
    RectTransform* bar = engine::Ui::rect("Bar", area);
    ThemeColor::bind(bar->gameObject()->addComponent<engine::Image>(), UiRole::Gauge)
        ->setRaycastTarget(false);
    RectTransform* fill = engine::Ui::rect("Fill", bar);
    fill->stretchToParent();
    card->barFill = fill->gameObject()->addComponent<engine::Image>();
    card->barFill->setColor(engine::Color::fromBytes({255, 150, 40, 255}));  // the started tag's orange
    card->barFill->setType(engine::ImageType::Filled);
    card->barFill->setRaycastTarget(false);
    card->bar = bar->gameObject();
    RectTransform* pill = engine::Ui::rect("Action", area, {220, 84});
    ScreenKit::card(pill, UiRole::AccentFill, 42)->setRaycastTarget(false);
    card->action = ScreenKit::label("Text", pill, {220, 84}, "Play", 36, UiRole::OnAccent,
                                    engine::TextAnchor::MiddleCenter, true);
    card->action->rectTransform()->stretchToParent();
    card->pill = pill->gameObject();
    // Runs last because it looks the children up by name. started_ is still false here, so this
    // only places them; the texts and the image wait for start.
    card->layOut(MenuFrame::of(*card));
    return card;
}

void TodayCard::layOut(const MenuFrame& frame) {
    auto* root = dynamic_cast<RectTransform*>(transform());
    if (!root) return;
    const Vector2 size = LibraryHeaderLocation::todaySize(frame);
    engine::Ui::anchor(root, {0, 1}, {0, 1}, {0, 0}, size);
    RectTransform* area = child(transform(), "todayBtn");
    if (!area) return;
    area->setAnchors({0, 0}, {1, 1});
    area->setOffsetMin({0, 0});
    area->setOffsetMax({-kCalendarRoom, 0});
    // The frame leaves 17 units above and below, and the text starts 26 after it. A card 164 high
    // gives a frame of 130 and text from 180.
    const float side = size.y - 34;
    const float left = 24 + side + 26;
    const bool roomy = !frame.landscape;  // the portrait band has room for the action pill
    // The wording depends on the card's shape, so a change of shape needs new texts. Before start
    // nothing is refreshed, as start will do it with the value set here.
    if (narrow_ != frame.landscape) {
        narrow_ = frame.landscape;
        if (started_) refresh();
    }
    // 250 holds the pill's 220, its margin of 16 and a gap of 14 before the text.
    const float textRight = roomy ? 250.0f : 10.0f;
    if (auto* f = child(area, "Frame")) engine::Ui::anchor(f, {0, 0.5f}, {0, 0.5f}, {24, 0}, {side, side});
    // y is the line's centre measured from the card's middle, h its height. As shares of the
    // card's height, the title covers 0.02 to 0.32 above the middle and the subtitle 0.005 to
    // 0.255 below it, which leaves the bar at 0.33 below to itself.
    auto line = [&](const char* name, float y, float h) {
        if (auto* r = child(area, name)) {
            r->setAnchors({0, 0.5f}, {1, 0.5f});
            r->setPivot({0, 0.5f});
            r->setOffsetMin({left, y - h / 2});
            r->setOffsetMax({-textRight, y + h / 2});
        }
    };
    line("Title", 0.17f * size.y, 0.3f * size.y);
    line("Subtitle", -0.13f * size.y, 0.25f * size.y);
    if (auto* b = child(area, "Bar")) {
        b->setAnchors({0, 0.5f}, {0, 0.5f});
        b->setPivot({0, 0.5f});
        // At most 320 wide, less where the text's room is smaller. The area's size is read after
        // its offsets were set above, so it already leaves out the calendar's room.
        b->setSizeDelta({std::min(320.0f, area->size().x - left - textRight), 10});
        b->setAnchoredPosition({left, -0.33f * size.y});
    }
    if (auto* p = child(area, "Action")) {
        p->gameObject()->setActive(roomy);
        engine::Ui::anchor(p, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {220, 84});
    }
}

void TodayCard::start() {
    started_ = true;
    refresh();
    // The day can change while the home screen stays open.
    invokeRepeating(1, 1, [this] {
        // Only the date is compared each second; the picture is loaded again just when it differs.
        if (Today::date() != day_) refresh();
    });
}

void TodayCard::refresh() {
    // Stored first, so that the loads below, the date check and open all mean the same day.
    day_ = Today::date();
    const auto picture = DayPicture::load(day_);
    // The record is loaded only when the day has a picture.
    const bool finished = picture && DailyRecord::load(day_).finished(day_);
    if (thumb) {
        thumb->setSprite(picture && picture->image ? engine::Sprite::create(picture->image) : nullptr);
        // Without an image the thumb turns transparent, since an image with no sprite would show
        // as a plain white box.
        thumb->setColor(picture && picture->image ? engine::Color::white() : engine::Color::clear());
    }
    if (tick) tick->setActive(finished);
    // A finished picture does not count as started, so the bar and the tick are never on together.
    const bool started = picture && picture->started && !finished;
    // The narrow card beside the strip says it in fewer words.
    std::string status = narrow_ ? "None today" : "No picture today";
    if (finished) {
        status = narrow_ ? "Done" : "Finished";
    } else if (started && picture->share) {
        status = std::to_string(picture->share->percent()) + (narrow_ ? "%" : "% painted");
    } else if (started) {
        status = "Started";
    } else if (picture) {
        status = narrow_ ? "New" : "A new picture";
    }
    // The bytes are a middle dot in UTF-8. On January 15 at 40 percent this reads "January 15 ·
    // 40% painted", or "Jan 15 · 40%" when narrow. With no picture the status stands without a
    // date.
    if (picture) status = dayName(day_, narrow_) + " \xC2\xB7 " + status;
    if (title) title->setText(narrow_ ? "Today" : "Today's picture");
    if (subtitle) subtitle->setText(status);
    if (bar) bar->setActive(started);
    if (barFill && picture && picture->share)
        barFill->setFillAmount(static_cast<float>(picture->share->percent()) / 100.0f);
    if (action) action->setText(finished ? "Again" : started ? "Continue" : "Play");
    // With no picture the button is disabled, so a click does not reach open.
    if (button) button->setInteractable(picture.has_value());
}

void TodayCard::open() {
    // Opens the day on show, not the current date, so a click just after midnight still matches
    // the card.
    DailyPicture::open(day_);
}

}  // namespace hueworks
