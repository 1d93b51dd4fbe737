#pragma once
// The after-update announcement: a panel showing the remote announcement text, with "\n" sequences
// turned into line breaks. Hidden on start unless the version check already asked for it.
#include <string>

#include "engine/core/Ref.h"
#include "game/storage/UpdateAnnouncer.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace hueworks {

class AnnouncementUpdateController : public UpdateAnnouncer {
public:
    engine::Ref<engine::GameObject> announcementUpdate;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::GameObject> veil;  // optional: a dim shown and hidden with the panel

    void showAnnouncementUpdate() override;
    void onBackBtn();
    // Every backslash followed by "n" becomes a line break.
    static std::string withLineBreaks(const std::string& text);

protected:
    void start() override;

private:
    engine::RectTransform* contentRect();
    void show(bool shown);
    bool shownBeforeStart_ = false;
};

}  // namespace hueworks
