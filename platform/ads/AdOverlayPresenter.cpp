/*
 * Polls the network once per frame while a full-screen ad shows, and copies its state to the close
 * button and the countdown text.
 */
#include "platform/ads/AdOverlayPresenter.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/ads/LocalAdNetwork.h"

namespace platform {

namespace {

int wholeSeconds(double seconds) {
    // Rounds up, so 0.2 seconds left still reads as 1.
    return static_cast<int>(std::ceil(seconds));
}

}  // namespace

void AdOverlayPresenter::update() {
    auto n = network.lock();
    if (!n || !n->showingFullScreen()) return;
    if (closeButton) closeButton->setActive(n->closable());
    if (!countdown) return;
    // A rewarded ad's text follows the reward alone, whether or not the ad can be closed yet.
    if (n->shownKind() == LocalAdKind::Rewarded)
        countdown->setText(n->rewardEarned()
                               ? "Reward earned"
                               : fmt::format("Reward in {}", wholeSeconds(n->rewardSecondsLeft())));
    else if (!n->closable())
        countdown->setText(fmt::format("Close in {}", wholeSeconds(n->closeSecondsLeft())));
    else
        countdown->setText("");
}

}  // namespace platform
