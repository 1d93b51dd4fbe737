/*
 * Shows one help tab at a time and highlights its button. tutorialBtnClick sets all three tabs on
 * every valid call, so no record of the previous tab is kept; start and openHelp both go through
 * it to select tab 0.
 */
#include "game/tutorialControl.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hueworks {

void tutorialControl::start() {
    tutorialBtnClick(0);
}

void tutorialControl::tutorialBtnClick(int i) {
    if (i < 0 || i > 2) return;
    // The three arrays share the tab order, so one index picks a tab's panel, image and caption;
    // unassigned references are skipped below.
    const engine::Ref<engine::GameObject>* panels[] = {&colorTutorial, &skillTutorial, &zoomTutorial};
    const engine::Ref<engine::Image>* images[] = {&colorTutorBtnImg, &skillTutorBtnImg, &zoomTutorBtnImg};
    const engine::Ref<engine::Text>* captions[] = {&colorTutorialBtnTxt, &skillTutorialBtnTxt,
                                                   &zoomTutorialBtnTxt};
    const engine::Color pink(250 / 255.f, 180 / 255.f, 230 / 255.f, 1);
    for (int tab = 0; tab < 3; ++tab) {
        const bool chosen = tab == i;
        if (*panels[tab]) (*panels[tab])->setActive(chosen);
        if (*images[tab]) (*images[tab])->setColor(chosen ? pink : engine::Color::white());
        if (*captions[tab])
            (*captions[tab])->setColor(chosen ? engine::Color::white() : engine::Color::black());
    }
}

void tutorialControl::openHelp() {
    gameObject()->setActive(true);
    tutorialBtnClick(0);
}

void tutorialControl::closeHelp() {
    gameObject()->setActive(false);
}

}  // namespace hueworks
