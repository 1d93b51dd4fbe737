/*
 * Sizes the announcement panel at start and fills it from the remote configuration on request. A
 * request may come before start, so a flag records it and keeps start from hiding the panel again.
 * The panel and its optional veil are switched together.
 */
#include "menu/settings/AnnouncementUpdateController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/RemoteConfig.h"

namespace hueworks {

std::string AnnouncementUpdateController::withLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end, or before any other character, is copied unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Looks up the panel's first child once and keeps it in content; the result is null if that child
// is not a RectTransform.
engine::RectTransform* AnnouncementUpdateController::contentRect() {
    if (!content && announcementUpdate && announcementUpdate->transform()->childCount() > 0)
        content = dynamic_cast<engine::RectTransform*>(announcementUpdate->transform()->getChild(0));
    return content.get();
}

void AnnouncementUpdateController::start() {
    if (!announcementUpdate) {
        engine::Log::error("AnnouncementUpdateController {}: no announcement panel set in the scene", name());
        return;
    }
    constexpr float w = 1080, h = 1920;  // the phone design, in design units
    auto* panel = dynamic_cast<engine::RectTransform*>(announcementUpdate->transform());
    // This gives 864 by 480, and the content, 100 smaller each way, 764 by 380.
    if (panel) panel->setSizeDelta({0.8f * w, 0.25f * h});
    if (engine::RectTransform* c = contentRect()) {
        if (panel) c->setSizeDelta({panel->sizeDelta().x - 100, panel->sizeDelta().y - 100});
        if (auto* text = c->gameObject()->getComponent<engine::Text>())
            text->setFontSize(static_cast<int>(w / 1080.0f * 36.0f));
    }
    // The version check runs when the manager is created, before this start: its request stands.
    if (!shownBeforeStart_) show(false);
}

void AnnouncementUpdateController::showAnnouncementUpdate() {
    if (!announcementUpdate) return;
    const std::string& announcement = Tamber::RemoteConfig::CONFIG().announcementContent;
    // An empty announcement hides the panel and leaves the flag alone.
    if (announcement.empty()) {
        show(false);
        return;
    }
    engine::RectTransform* c = contentRect();
    auto* text = c ? c->gameObject()->getComponent<engine::Text>() : nullptr;
    if (text)
        text->setText(withLineBreaks(announcement));
    else
        engine::Log::warning("AnnouncementUpdateController {}: the panel's first child has no text", name());
    shownBeforeStart_ = true;
    show(true);
}

void AnnouncementUpdateController::onBackBtn() {
    if (announcementUpdate) show(false);
}

// Callers check announcementUpdate first, as it is used here without a test.
void AnnouncementUpdateController::show(bool shown) {
    announcementUpdate->setActive(shown);
    if (veil) veil->setActive(shown);
}

}  // namespace hueworks
