#include "game/coloring/SaveNotice.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/render/ShapeSprites.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/play/PlayEvents.h"
#include "game/theme/ThemeColor.h"

namespace hueworks {

namespace {
constexpr float kWidth = 900, kHeight = 110, kTop = 150,
                kInset = 24;  // design units; kTop: below the top bar
}

SaveNotice* SaveNotice::build() {
    engine::Canvas* canvas = engine::Ui::canvas("SaveNoticeCanvas", 40);  // above the play and end screens
    auto* root = canvas->transform();
    engine::RectTransform* box =
        engine::Ui::place("saveNotice", root, {0.5f, 1}, {0, -kTop}, {kWidth, kHeight});
    auto* image = box->gameObject()->addComponent<engine::Image>();
    image->setSprite(engine::ShapeSprites::roundedRect(static_cast<int>(kWidth), static_cast<int>(kHeight),
                                                       28, {255, 255, 255, 255}));
    image->setRaycastTarget(false);
    ThemeColor::bind(image, {UiRole::Ink, 0.92f});  // a dark card by day, a light one by night
    engine::RectTransform* label = engine::Ui::rect("text", box);
    label->stretchToParent();
    label->setOffsetMin({32, 0});
    label->setOffsetMax({-32, 0});
    auto* words = label->gameObject()->addComponent<engine::Text>();
    words->setFontSize(36);
    words->setAlignment(engine::TextAnchor::MiddleCenter);
    words->setShrinkToFit(true);
    words->setRaycastTarget(false);
    ThemeColor::bind(words, UiRole::Surface);
    auto* notice = canvas->gameObject()->addComponent<SaveNotice>();
    notice->card = box->gameObject();
    notice->text = words;
    box->gameObject()->setActive(false);
    return notice;
}

std::string SaveNotice::sentence(std::error_code why) {
    switch (why.value()) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "Could not save: the disk is full";
        case EROFS:
            return "Could not save: the disk is read-only";
        case EACCES:
        case EPERM:
            return "Could not save: the game may not write to its folder";
        default:
            break;
    }
    std::string reason = std::strerror(why.value());
    if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return "Could not save: " + reason;
}

void SaveNotice::awake() {
    listener_ = PlayEvents::get().saveFailed.addListener([this](std::error_code why) { saveFailed(why); });
}

void SaveNotice::onDestroy() {
    if (listener_ >= 0) PlayEvents::get().saveFailed.removeListener(listener_);
    listener_ = -1;
}

// Once a visit: a disk that stays full would otherwise bring the card back at every stroke.
void SaveNotice::saveFailed(std::error_code why) {
    if (told_ || !card || !text) return;
    told_ = true;
    text->setText(sentence(why));
    card->setActive(true);
    placeOverBoard();
    hideAt_ = engine::Time::unscaledTime() + kShowSeconds;
}

// At the top of the board's area while the play screen shows (beside the tools in a wide window), else at
// the top of the screen where it was built.
void SaveNotice::placeOverBoard() {
    auto* area = engine::GameObject::find("BoardArea");
    auto* board = area ? dynamic_cast<engine::RectTransform*>(area->transform()) : nullptr;
    auto* box = dynamic_cast<engine::RectTransform*>(card->transform());
    if (!board || !box) return;
    box->setSizeDelta({std::min(kWidth, board->size().x - 40), kHeight});
    const engine::Rect at = board->worldRect(), own = box->worldRect();
    box->setPosition({at.center().x, at.yMax() - own.height / 2 - kInset * own.height / kHeight, 0});
}

void SaveNotice::update() {
    if (hideAt_ < 0 || engine::Time::unscaledTime() < hideAt_) return;
    hideAt_ = -1;
    if (card) card->setActive(false);
}

}  // namespace hueworks
