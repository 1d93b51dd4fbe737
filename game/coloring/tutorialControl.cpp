/*
 * Switches between three help panels and colours their tab buttons to match. The first start, a
 * reopening and a change of display settings all go through tutorialBtnClick, which keeps the
 * chosen tab in shown_ so that a settings change repaints the tab the player was on.
 */
#include "game/coloring/tutorialControl.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/theme/Theme.h"

namespace hueworks {

void tutorialControl::start() {
    tutorialBtnClick(0);
}

void tutorialControl::tutorialBtnClick(int i) {
    if (i < 0 || i > 2) return;
    const engine::Ref<engine::GameObject>* panels[] = {&colorTutorial, &skillTutorial, &zoomTutorial};
    const engine::Ref<engine::Image>* images[] = {&colorTutorBtnImg, &skillTutorBtnImg, &zoomTutorBtnImg};
    const engine::Ref<engine::Text>* captions[] = {&colorTutorialBtnTxt, &skillTutorialBtnTxt,
                                                   &zoomTutorialBtnTxt};
    // White on light pink read at under 2:1; the theme's fill and ink read at 4.5:1 or more.
    const Theme& theme = Theme::current();
    shown_ = i;
    for (int tab = 0; tab < 3; ++tab) {
        const bool chosen = tab == i;
        // Each reference is tested on its own, so one left unset does not stop the others from
        // updating.
        if (*panels[tab]) (*panels[tab])->setActive(chosen);
        if (*images[tab]) (*images[tab])->setColor(theme[chosen ? UiRole::AccentFill : UiRole::Quiet]);
        if (*captions[tab]) (*captions[tab])->setColor(theme[chosen ? UiRole::OnAccent : UiRole::Ink]);
    }
}

void tutorialControl::openHelp() {
    gameObject()->setActive(true);
    // Reopening starts at the colour tab again, whichever tab was showing at the close.
    tutorialBtnClick(0);
}

void tutorialControl::closeHelp() {
    gameObject()->setActive(false);
}

}  // namespace hueworks
