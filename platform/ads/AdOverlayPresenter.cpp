#include "platform/ads/AdOverlayPresenter.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/ads/LocalAdNetwork.h"

namespace platform {

void AdOverlayPresenter::update() {
    auto n = network.lock();
    if (!n || !n->showingFullScreen()) return;
    if (closeButton) closeButton->setActive(n->closable());
    if (!countdown) return;
    if (n->shownKind() == LocalAdKind::Rewarded) {
        double left = n->rewardSecondsLeft();
        countdown->setText(n->rewardEarned()
                               ? "Reward earned - you may close the ad"
                               : fmt::format("Reward in {}", static_cast<int>(std::ceil(left))));
    } else if (!n->closable()) {
        countdown->setText("You can close this ad in a moment");
    } else {
        countdown->setText("");
    }
}

}  // namespace platform
