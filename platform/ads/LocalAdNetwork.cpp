/*
 * Plays an ad mediation SDK in memory: requests are answered by timed callbacks, and outcomes
 * reach the game through the per-format events. A full-screen unit goes from load to finishLoad,
 * which marks it ready, then to show, which fills shown_, and closeShownAd empties it again.
 * shown_ holds at most one ad, and the timing queries are computed from it. Banners keep their own
 * records, and the strip appears once a banner is both loaded and asked for, in either order.
 */
#include "platform/ads/LocalAdNetwork.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "platform/ServiceSettings.h"
#include "platform/ads/AdOverlayView.h"

namespace platform {

const char* toText(MediationErrorCode code) {
    switch (code) {
        case MediationErrorCode::Unspecified:
            return "Unspecified";
        case MediationErrorCode::NoFill:
            return "NoFill";
        case MediationErrorCode::AdLoadFailed:
            return "AdLoadFailed";
        case MediationErrorCode::AdDisplayFailed:
            return "AdDisplayFailed";
        case MediationErrorCode::NetworkError:
            return "NetworkError";
        case MediationErrorCode::NetworkTimeout:
            return "NetworkTimeout";
        case MediationErrorCode::NoNetwork:
            return "NoNetwork";
        case MediationErrorCode::FullscreenAdAlreadyShowing:
            return "FullscreenAdAlreadyShowing";
        case MediationErrorCode::FullscreenAdNotReady:
            return "FullscreenAdNotReady";
    }
    return "Unknown";
}

std::shared_ptr<LocalAdNetwork> LocalAdNetwork::create() {
    auto& settings = engine::Engine::current().get<ServiceSettings>();
    // The view takes the network as an argument, so the network is built without an overlay and
    // given it afterwards.
    auto network = std::make_shared<LocalAdNetwork>(settings.ads, nullptr);
    network->setOverlay(std::make_unique<AdOverlayView>(network, settings.houseAds));
    return network;
}

LocalAdNetwork::LocalAdNetwork(AdNetworkSettings settings, std::unique_ptr<IAdOverlay> overlay)
    : settings_(settings), overlay_(std::move(overlay)) {}

double LocalAdNetwork::now() {
    return engine::Engine::current().time().unscaledTime;
}

void LocalAdNetwork::after(double seconds, std::function<void(LocalAdNetwork&)> fn) {
    // The task holds a weak pointer, so it does not keep the network alive and does nothing once
    // the network is gone. shared_from_this throws when no shared_ptr owns the object, so this
    // cannot be called from the constructor.
    std::weak_ptr<LocalAdNetwork> self = shared_from_this();
    engine::Engine::current().scheduler().after(
        seconds,
        [self, fn = std::move(fn)] {
            if (auto s = self.lock()) fn(*s);
        },
        engine::TimeClock::Unscaled);
}

void LocalAdNetwork::initializeSdk() {
    after(settings_.initLatency, [](LocalAdNetwork& n) { n.sdkInitialized.raise(); });
}

MediationFormatEvents& LocalAdNetwork::eventsFor(LocalAdKind kind) {
    switch (kind) {
        case LocalAdKind::Interstitial:
            return interstitial;
        case LocalAdKind::Rewarded:
            return rewarded;
        case LocalAdKind::AppOpen:
            return appOpen;
    }
    return interstitial;
}

const char* LocalAdNetwork::formatName(LocalAdKind kind) {
    switch (kind) {
        case LocalAdKind::Interstitial:
            return "INTER";
        case LocalAdKind::Rewarded:
            return "REWARDED";
        case LocalAdKind::AppOpen:
            return "APPOPEN";
    }
    return "?";
}

MediationAdInfo LocalAdNetwork::adInfo(const std::string& id, const char* format) const {
    return {id, format, kNetworkName, placementHint_ ? placementHint_() : std::string(), settings_.revenue};
}

bool LocalAdNetwork::fills() {
    // A rate of 1 or more skips the draw. The draw lies in [0, 1), so a rate of 0 never fills, and
    // at 0.25 a draw of 0.2 fills while 0.6 does not.
    if (settings_.fillRate >= 1) return true;
    return std::uniform_real_distribution<double>(0, 1)(random_) < settings_.fillRate;
}

void LocalAdNetwork::load(const std::string& id, LocalAdKind kind) {
    Unit& unit = units_[id];
    unit.kind = kind;
    // A repeated request is dropped without an event of its own.
    if (unit.loading || unit.ready) return;  // one request at a time per unit
    unit.loading = true;
    after(settings_.loadLatency, [id](LocalAdNetwork& n) { n.finishLoad(id); });
}

void LocalAdNetwork::finishLoad(const std::string& id) {
    Unit& unit = units_[id];
    // Cleared before the events are raised, so a loadFailed handler can request the same unit
    // again at once.
    unit.loading = false;
    MediationFormatEvents& events = eventsFor(unit.kind);
    // The empty id is tested first, so it does not use up an injected failure. With failLoads at
    // 2, the next two loads that have an id fail and the third is left to the fill rate.
    if (id.empty()) {
        events.loadFailed.raise(id, {MediationErrorCode::AdLoadFailed, "no ad unit id"});
    } else if (settings_.failLoads > 0) {
        --settings_.failLoads;
        events.loadFailed.raise(id, {MediationErrorCode::NetworkError, "injected load failure"});
    } else if (!fills()) {
        events.loadFailed.raise(id, {MediationErrorCode::NoFill, "no fill"});
    } else {
        unit.ready = true;
        events.loaded.raise(id, adInfo(id, formatName(unit.kind)));
    }
}

bool LocalAdNetwork::isReady(const std::string& id) const {
    auto it = units_.find(id);
    return it != units_.end() && it->second.ready;
}

void LocalAdNetwork::show(const std::string& id, LocalAdKind kind) {
    MediationFormatEvents& events = eventsFor(kind);
    // Taken once and reused for displayed, revenue, reward and hidden, so they report the same
    // placement even if the hint changes during the ad.
    MediationAdInfo info = adInfo(id, formatName(kind));
    auto fail = [&](MediationErrorCode code, const char* why) {
        events.displayFailed.raise(id, {code, why}, info);
    };
    if (shown_) return fail(MediationErrorCode::FullscreenAdAlreadyShowing, "another ad is on screen");
    if (!isReady(id)) return fail(MediationErrorCode::FullscreenAdNotReady, "not loaded");
    // Used up before the injected failure is tested, so a failed display also costs the ad and the
    // unit has to be loaded again.
    units_[id].ready = false;
    if (settings_.failDisplays > 0) {
        --settings_.failDisplays;
        return fail(MediationErrorCode::AdDisplayFailed, "injected display failure");
    }
    shown_ = Shown{id, kind, info, now(), false};
    if (overlay_) overlay_->showFullScreen(kind);
    events.displayed.raise(id, info);
    events.revenuePaid.raise(id, info);
    if (kind == LocalAdKind::Rewarded) {
        double startedAt = shown_->startedAt;
        // startedAt tells this showing from a later one of the same unit: if a 10-second ad begun
        // at 100 is closed at 104 and the unit is shown again at 107, the timer due at 110 finds
        // 107 and gives no reward.
        after(settings_.rewardedLength, [id, startedAt, info](LocalAdNetwork& n) {
            if (!n.shown_ || n.shown_->startedAt != startedAt || n.shown_->unit != id)
                return;  // closed early
            n.shown_->rewarded = true;
            n.rewarded.receivedReward.raise(id, {"reward", 1}, info);
        });
    }
}

std::optional<LocalAdKind> LocalAdNetwork::shownKind() const {
    if (!shown_) return std::nullopt;
    return shown_->kind;
}

double LocalAdNetwork::shownSeconds() const {
    return shown_ ? now() - shown_->startedAt : 0;
}

bool LocalAdNetwork::closable() const {
    if (!shown_) return false;
    // A rewarded ad can be left at any time (without its reward); an interstitial after a delay.
    return shown_->kind != LocalAdKind::Interstitial || shownSeconds() >= settings_.interstitialCloseDelay;
}

double LocalAdNetwork::rewardSecondsLeft() const {
    if (!shown_ || shown_->kind != LocalAdKind::Rewarded || shown_->rewarded) return 0;
    double left = settings_.rewardedLength - shownSeconds();
    return left > 0 ? left : 0;
}

double LocalAdNetwork::closeSecondsLeft() const {
    if (closable()) return 0;
    // An interstitial up for 2 seconds with a delay of 5 has 3 left.
    return settings_.interstitialCloseDelay - shownSeconds();
}

bool LocalAdNetwork::closeShownAd() {
    if (!closable()) return false;
    // Copied out and cleared before the event, so a hidden handler can show the next ad without
    // being refused because this one still counts as on screen.
    Shown done = *shown_;
    shown_.reset();
    if (overlay_) overlay_->hideFullScreen();
    eventsFor(done.kind).hidden.raise(done.unit, done.info);
    return true;
}

void LocalAdNetwork::createBanner(const std::string& id, MediationBannerPosition position) {
    banners_[id] = Banner{position, false, false};
    after(settings_.loadLatency, [id](LocalAdNetwork& n) {
        auto it = n.banners_.find(id);
        if (it == n.banners_.end()) return;
        if (!n.fills()) return n.banner.loadFailed.raise(id, {MediationErrorCode::NoFill, "no fill"});
        it->second.loaded = true;
        n.banner.loaded.raise(id, n.adInfo(id, "BANNER"));
        if (it->second.visible) n.displayBanner(id);
    });
}

void LocalAdNetwork::setBannerBackgroundColor(const std::string&, engine::Color) {}

void LocalAdNetwork::showBanner(const std::string& id) {
    auto it = banners_.find(id);
    if (it == banners_.end()) {
        engine::Log::info("LocalAdNetwork: no banner was created for ad unit '{}'", id);
        return;
    }
    if (it->second.visible) return;
    // Before the load ends this only records the wish, which the callback in createBanner then
    // carries out.
    it->second.visible = true;
    if (it->second.loaded) displayBanner(id);
}

// An impression: the strip appears and pays once per showing.
void LocalAdNetwork::displayBanner(const std::string& id) {
    if (overlay_) overlay_->showBanner(id, banners_[id].position);
    banner.revenuePaid.raise(id, adInfo(id, "BANNER"));
}

void LocalAdNetwork::hideBanner(const std::string& id) {
    auto it = banners_.find(id);
    if (it == banners_.end() || !it->second.visible) return;
    // Hiding before the load ends withdraws the wish, so the load's callback draws nothing.
    it->second.visible = false;
    if (overlay_) overlay_->hideBanner(id);
}

bool LocalAdNetwork::bannerVisible(const std::string& id) const {
    auto it = banners_.find(id);
    return it != banners_.end() && it->second.visible && it->second.loaded;
}

}  // namespace platform
