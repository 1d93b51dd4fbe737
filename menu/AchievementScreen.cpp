/*
 * Builds the achievement list and its claim dialog as object trees, with sizes taken as shares of
 * W() and H(). buildAchievementScreen makes the titled screen, has buildAchievementRow add a card
 * per config, then lays out the list and adds the dialog. Within a row, buildTexts and
 * buildEarnButton create the parts and hand them to two components: Achievements, which also
 * receives the clicks, and AchievementUI, which gets mostly their rects. The dialog's buttons call
 * ClaimDialogController.
 */
#include "menu/AchievementScreen.h"

#include "achievements/AchievementArt.h"
#include "achievements/AchievementData.h"
#include "achievements/AchievementUI.h"
#include "achievements/ClaimDialogController.h"
#include "achievements/Star.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/kit/CardScaler.h"
#include "menu/kit/MenuArt.h"
#include "menu/kit/MenuFrame.h"
#include "menu/kit/ScreenKit.h"
#include "menu/kit/TitledScreen.h"
#include "menu/kit/UIManager.h"

namespace hueworks {

namespace {

using namespace ScreenKit;

constexpr engine::Color kNotify{0.93f, 0.28f, 0.38f, 1};  // a badge: the same by day and by night
// A wide window shows two cards side by side down to this share of their size, rather than one.
constexpr float kMinCardScale = 0.75f;

// A whole number of pixels, since the star pictures are made at this size and the rect takes the
// same side: a width of 1080 gives 67, not 67.5.
int starSide() {
    return static_cast<int>(W()) / 16;
}

// Not called in this file's builders: buildTexts stores the function itself in Achievements::star,
// so a new row has no stars yet. skillIcon holds the picture made with false first, then the one
// made with true.
engine::GameObject* buildStar(engine::Transform* parent) {
    const float side = static_cast<float>(starSide());
    auto* rt = place("Star", parent, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {side, side});
    rt->gameObject()->addComponent<engine::Image>()->setRaycastTarget(false);
    auto* star = rt->gameObject()->addComponent<Star>();
    star->skillIcon = {AchievementArt::star(starSide(), false), AchievementArt::star(starSide(), true)};
    return rt->gameObject();
}

// Returns the slider, while ui gets the bar's rect; buildTexts then moves the bar to its final
// place. The slider only displays progress, so it takes no input.
engine::Slider* buildBar(engine::Transform* parent, AchievementUI* ui) {
    auto* bar = place("ProgressBar", parent, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0.24f * W(), 0.03f * W()});
    card(bar, UiRole::Quiet, 0.015f * W())->setRaycastTarget(false);
    auto* fillArea = fill("Fill Area", bar);
    auto* fillRect = fill("Fill", fillArea);
    card(fillRect, UiRole::Accent, 0.015f * W())->setRaycastTarget(false);
    auto* slider = bar->gameObject()->addComponent<engine::Slider>();
    slider->setFillRect(fillRect);
    slider->setInteractable(false);
    ui->progressBar = bar;
    return slider;
}

// The earn button: the reward picture and amount over a "Claim" caption, a marker on its corner.
void buildEarnButton(engine::RectTransform* row, Achievements* a, AchievementUI* ui) {
    // The button stands on top of the card's bottom quarter, where the stars are. With W() 1080
    // and H() 1920 the card is 384 high and the button 216 by 144, from 96 to 240 above the
    // bottom.
    const float bw = static_cast<float>(static_cast<int>(W()) / 5), bh = W() / 7.5f;
    // Right of the bar and description, above the stars: the title keeps the card's whole width.
    auto* button = place("earnBtn", row, {1, 0}, {1, 0}, {-0.03f * W(), 0.25f * 0.2f * H()}, {bw, bh});
    card(button, UiRole::AccentFill, 0.025f * W());
    auto* b = button->gameObject()->addComponent<engine::Button>();
    // The listener tests the Ref first, so a click after the component is gone does nothing.
    engine::Ref<Achievements> self(a);
    b->onClick.addListener([self] {
        if (self) self->onEarnClick();
    });
    const float side = bw / 3.6f;
    auto* iconRect = place("earnBtnIcon", button, {0.5f, 0.62f}, {1, 0.5f}, {-0.01f * W(), 0}, {side, side});
    // Both pictures fill the same square and neither is hidden here; Achievements gets both
    // objects, so which one shows is decided outside this function.
    for (bool paint : {false, true}) {
        auto* picture = fill(paint ? "paintIcon" : "boomIcon", iconRect);
        auto* image = picture->gameObject()->addComponent<engine::Image>();
        image->setSprite(paint ? AchievementArt::paintBucket(static_cast<int>(side))
                               : AchievementArt::bomb(static_cast<int>(side)));
        image->setRaycastTarget(false);
        (paint ? a->paintIcon : a->boomIcon) = picture->gameObject();
    }
    engine::Text* amount = label("earnAmount", button, {side, side}, "x1", font(W() / 28), UiRole::OnAccent,
                                 engine::TextAnchor::MiddleLeft, true);
    auto* amountRect = amount->rectTransform();
    amountRect->setAnchors({0.5f, 0.62f}, {0.5f, 0.62f});
    // With its pivot on the left edge and no wrapping, a longer amount grows to the right, away
    // from the picture, which ends just left of the middle.
    amountRect->setPivot({0, 0.5f});
    amount->setWrap(false);
    engine::Text* caption = label("Caption", button, {bw, 0.4f * bh}, "Claim", font(W() / 34),
                                  UiRole::OnAccent, engine::TextAnchor::MiddleCenter, true);
    caption->rectTransform()->setAnchors({0.5f, 0.22f}, {0.5f, 0.22f});
    const float dot = 0.045f * W();
    auto* notify =
        place("notifyIcon", button, {1, 1}, {0.5f, 0.5f}, {-0.01f * W(), -0.01f * W()}, {dot, dot});
    auto* notifyImage = notify->gameObject()->addComponent<engine::Image>();
    notifyImage->setSprite(MenuArt::disc(static_cast<int>(dot), {255, 255, 255, 255}));
    notifyImage->setColor(kNotify);
    notifyImage->setRaycastTarget(false);
    notify->gameObject()->setActive(false);
    a->earnBtn = b;
    a->earnAmount = amount;
    a->notifyIcon = notify->gameObject();
    ui->earnBtn = button;
    ui->earnBtnIcon = iconRect;
    ui->earnBtnTxtRect = amountRect;
    ui->earnBtnTxt = amount;
}

// The texts, bar and stars right of the icon, kept clear of the earn button.
void buildTexts(engine::RectTransform* row, engine::RectTransform* top, const AchievementRowConfig& config,
                Achievements* a, AchievementUI* ui) {
    const float hw = 0.95f * W(), topH = 0.75f * 0.2f * H();
    // What the card has left after the icon, the button's width and 0.07 W(), which is the
    // button's 0.03 margin plus a 0.04 gap. At 1080 by 1920: 1026 - 309.6 - 216 - 75.6 = 424.8, so
    // the description ends at 734.4 and the button starts at 777.6.
    const float left = topH + 0.02f * W(), textW = hw - left - W() / 5 - 0.07f * W();
    auto* grid = place("Grid", top, {0, 0.5f}, {0, 0.5f}, {left, 0}, {0.8f * hw, topH});
    // Stretched between the top area's lower and upper edges: the size delta then adds to the
    // parent's height, so 0 means exactly that height.
    grid->setAnchors({0, 0}, {0, 1});
    grid->setSizeDelta({0.8f * hw, 0});
    engine::Text* title = label("Title", grid, {hw - left - 0.04f * W(), 0.34f * topH}, config.title,
                                font(W() / 1080 * 50), UiRole::Ink, engine::TextAnchor::LowerLeft, true);
    title->rectTransform()->setAnchors({0, 1}, {0, 1});
    title->rectTransform()->setPivot({0, 1});
    // The title runs across the button's column, so it has to stay above it. At 1080 by 1920 its
    // lower edge is 251.5 above the card's bottom and the button ends at 240; a lower or taller
    // title would run into the button.
    title->rectTransform()->setAnchoredPosition({0, -0.12f * topH});
    title->setWrap(false);
    engine::Slider* bar = buildBar(grid, ui);
    static_cast<engine::RectTransform*>(bar->transform())->setAnchoredPosition({0, -0.08f * topH});
    engine::Text* description = label("Description", grid, {textW, 0.28f * topH}, config.description,
                                      font(W() / 32), UiRole::MutedInk, engine::TextAnchor::UpperLeft);
    description->rectTransform()->setAnchors({0, 0}, {0, 0});
    description->rectTransform()->setPivot({0, 0});
    description->rectTransform()->setAnchoredPosition({0, 0.02f * topH});
    auto* stars = place("bottomArea", row, {0, 0}, {0, 0.5f}, {left + W() / 54, 0.125f * 0.2f * H()},
                        {0, static_cast<float>(starSide())});
    auto* layout = stars->gameObject()->addComponent<engine::HorizontalLayoutGroup>();
    layout->setChildAlignment(engine::TextAnchor::MiddleLeft);
    a->achievementName = title;
    a->achievementDescription = description;
    a->progressBar = bar;
    a->bottomArea = stars->gameObject();
    a->star = buildStar;
    ui->grid = grid;
    ui->bottomArea = stars;
    ui->layoutGroup = layout;
    ui->titleTxt = title;
    ui->descriptTxt = description;
}

}  // namespace

// Works from the outside in, as each part needs its parent: card, body, top area, icon. Both
// components are added before buildTexts and buildEarnButton run, because those fill in their
// pointers. The parts hang under the body rather than the card, so that CardScaler has one object
// to scale.
engine::GameObject* buildAchievementRow(engine::Transform* parent, const AchievementRowConfig& config) {
    const float hw = 0.95f * W(), hh = 0.2f * H(), topH = 0.75f * hh;
    auto* card = place(config.title, parent, {0.5f, 1}, {0.5f, 1}, {0, 0}, {hw, hh});
    ScreenKit::card(card, UiRole::Surface, 0.04f * W());
    // The row's parts at the design size, scaled with the card when the list makes it smaller.
    auto* row = place("Body", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {hw, hh});
    auto* scaler = card->gameObject()->addComponent<CardScaler>();
    scaler->body = row;
    scaler->design = {hw, hh};
    auto* a = card->gameObject()->addComponent<Achievements>();
    auto* ui = card->gameObject()->addComponent<AchievementUI>();
    a->descriptionString = config.description;
    a->maxLevel = config.maxLevel;
    a->progressCapPerLevel = config.progressCapPerLevel;
    a->skillReward = config.reward;
    a->achievement = card->gameObject();
    a->bombSprite = AchievementArt::bomb(static_cast<int>(0.3f * W()));
    a->paintSprite = AchievementArt::paintBucket(static_cast<int>(0.3f * W()));
    ui->achievementHolder = row;
    // Width 0 is the difference from the parent once the anchors spread from its left to its right
    // edge, so the area is as wide as the body.
    auto* top = place("topArea", row, {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, topH});
    top->setAnchors({0, 1}, {1, 1});
    auto* holder = place("iconHolder", top, {0, 0.5f}, {0, 0.5f}, {0.01f * W(), 0}, {topH, topH});
    auto* disc = place("icon", holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.8f * topH, 0.8f * topH});
    ScreenKit::disc(disc, UiRole::SurfaceSoft);
    icon("Glyph", disc, config.glyph, 0.55f * topH, UiRole::Accent)->rectTransform()->stretchToParent();
    ui->topArea = top;
    ui->iconHolder = holder;
    ui->icon = disc;
    buildTexts(row, top, config, a, ui);
    buildEarnButton(row, a, ui);
    // Added last: its start loads the record and builds the row from the parts above.
    auto* data = card->gameObject()->addComponent<AchievementData>();
    data->achievements = a;
    a->achievementData = data;
    return card->gameObject();
}

// The order of the children matters: the marked indices (veil 0, window 1, reward picture 3) hold
// only while new children are added after them, not between. Drawing follows the same order, so
// the veil lies under the window and the glow behind the reward.
engine::GameObject* buildSpecialDealDialog(engine::Transform* parent) {
    auto* root = fill(ClaimDialogController::kObjectName, parent);
    auto* canvas = root->gameObject()->addComponent<engine::Canvas>();
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(20);
    auto* veil = fill("Veil", root);  // child 0
    ThemeColor::bind(veil->gameObject()->addComponent<engine::Image>(), UiRole::Dim);
    // Both sides come from the width, so the window is square at any screen height.
    const float ww = 0.8f * W(), wh = 0.8f * W();
    auto* window = place("Window", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {ww, wh});  // child 1
    card(window, UiRole::Surface, 0.05f * W());
    // Narrower than the window: clear of the close button in its corner.
    engine::Text* title = label("Title", window, {ww - 0.3f * W(), 0.1f * W()}, "Reward unlocked!",
                                font(W() / 16), UiRole::Ink, engine::TextAnchor::MiddleCenter, true);
    title->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
    title->rectTransform()->setAnchoredPosition({0, -0.1f * W()});
    engine::Text* message = label("Message", window, {ww, 0.07f * W()}, "Watch a video to double it",
                                  font(W() / 28), UiRole::MutedInk);
    message->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
    message->rectTransform()->setAnchoredPosition({0, -0.18f * W()});
    const int glow = static_cast<int>(0.34f * W());
    auto* halo =
        place("Glow", window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.03f * W()}, {1.0f * glow, 1.0f * glow});
    ScreenKit::disc(halo, UiRole::SurfaceSoft);
    auto* reward = place("RewardImage", window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.03f * W()},
                         {0.24f * W(), 0.24f * W()});  // child 3 of the window
    reward->gameObject()->addComponent<engine::Image>()->setRaycastTarget(false);
    engine::Text* amount = label("Amount", reward, {0.2f * W(), 0.1f * W()}, "x1", font(W() / 14),
                                 UiRole::Ink, engine::TextAnchor::MiddleLeft, true);
    // The amount's lower left corner hangs on the picture's lower right one, so the number starts
    // where the picture ends. Its rect ends 0.32 W() from the window's middle, inside the half
    // width of 0.4 W().
    amount->rectTransform()->setAnchors({1, 0}, {1, 0});
    amount->rectTransform()->setPivot({0, 0});
    amount->setWrap(false);
    auto* controller = root->gameObject()->addComponent<ClaimDialogController>();
    engine::Ref<ClaimDialogController> self(controller);
    const engine::Vector2 button{0.3f * W(), 0.11f * W()};
    auto* once = pillButton("ClaimBtn", window, button, "Claim", UiRole::Quiet, UiRole::Ink, [self] {
        if (self) self->onClaimReward();
    });
    auto* onceRect = static_cast<engine::RectTransform*>(once->transform());
    onceRect->setAnchors({0.5f, 0}, {0.5f, 0});
    // The two pills are centred 0.17 W() either side of the middle and are 0.3 W() wide, which
    // leaves 0.04 W() between them: about 43 pixels at 1080.
    onceRect->setAnchoredPosition({-0.17f * W(), 0.1f * W()});
    auto* twice =
        pillButton("ClaimX2Btn", window, button, "Claim x2", UiRole::AccentFill, UiRole::OnAccent, [self] {
            if (self) self->onClaimRewardX2();
        });
    auto* twiceRect = static_cast<engine::RectTransform*>(twice->transform());
    twiceRect->setAnchors({0.5f, 0}, {0.5f, 0});
    twiceRect->setAnchoredPosition({0.17f * W(), 0.1f * W()});
    const float side = 0.1f * W();
    // The button reaches 0.12 W() in from the window's right edge (0.07 to its centre plus half
    // its side). The title, 0.5 W() wide and centred, ends 0.15 W() from that edge, so the two
    // stay apart.
    auto* back = place("BackBtn", window, {1, 1}, {0.5f, 0.5f}, {-0.07f * W(), -0.07f * W()}, {side, side});
    // The disc is what a click on this button hits, so it has to be a raycast target.
    ScreenKit::disc(back, UiRole::Quiet)->setRaycastTarget(true);
    auto* backButton = back->gameObject()->addComponent<engine::Button>();
    backButton->onClick.addListener([self] {
        if (self) self->onBtnBack();
    });
    engine::FocusScope::add(root->gameObject(), backButton);
    icon("Icon", back, 0xE5CD, 0.8f * side, UiRole::MutedInk)->rectTransform()->stretchToParent();
    return root->gameObject();
}

void buildAchievementScreen(engine::Transform* canvas, const std::vector<AchievementRowConfig>& rows,
                            engine::Transform* popups) {
    const TitledScreenParts parts =
        TitledScreen::build(canvas, "Achievements", "Finish pictures to earn boosters");
    // One card a row on a phone; side by side when the screen is wide enough for two.
    auto* list = parts.listContent->gameObject()->addComponent<engine::GridLayoutGroup>();
    // The cell is the full design size of a card, the same product as in buildAchievementRow;
    // change both together.
    list->setCellSize({0.95f * W(), 0.2f * H()});
    list->setSpacing({20, 20});
    list->setPadding({0, 0, 20, 20});
    list->setChildAlignment(engine::TextAnchor::UpperCenter);
    for (const AchievementRowConfig& row : rows) buildAchievementRow(parts.listContent, row);
    // Set before the layOut call, which itself comes after the loop so that the rows are already
    // in the list.
    parts.layout->minCellScale = kMinCardScale;
    parts.layout->layOut(MenuFrame::of(*parts.layout));
    // One dialog serves the whole list, and it is built even when there are no rows.
    buildSpecialDealDialog(popups ? popups : canvas);
}

}  // namespace hueworks
