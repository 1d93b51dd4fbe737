#include "platform/ads/AdOverlayView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdOverlayPresenter.h"
#include "platform/ads/LocalAdNetwork.h"

namespace platform {

namespace {

engine::GameObject* uiObject(const char* name, engine::Transform* parent) {
    return engine::GameObject::createWith(std::make_unique<engine::RectTransform>(), name, parent);
}
engine::RectTransform* rect(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

void place(engine::GameObject* go, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
           engine::Vector2 offMin, engine::Vector2 offMax) {
    rect(go)->setAnchors(anchorMin, anchorMax);
    rect(go)->setOffsetMin(offMin);
    rect(go)->setOffsetMax(offMax);
}

engine::Text* label(engine::GameObject* parent, const char* name, const std::string& text, int size,
                    engine::Color color) {
    auto* go = uiObject(name, parent->transform());
    auto* t = go->addComponent<engine::Text>();
    t->setText(text);
    t->setFontSize(size);
    t->setColor(color);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    t->setRaycastTarget(false);
    return t;
}

const char* titleFor(LocalAdKind kind) {
    switch (kind) {
        case LocalAdKind::Interstitial:
            return "Advertisement";
        case LocalAdKind::Rewarded:
            return "Advertisement - watch to earn your reward";
        case LocalAdKind::AppOpen:
            return "Welcome back! - Advertisement";
    }
    return "Advertisement";
}

}  // namespace

engine::GameObject* AdOverlayView::canvas() {
    if (canvas_) return canvas_.get();
    auto* go = uiObject("AdsOverlayCanvas", nullptr);
    engine::GameObject::dontDestroyOnLoad(go);
    go->addComponent<engine::CanvasScaler>()->setScaleMode(engine::UiScaleMode::FitDesign);
    auto* c = go->addComponent<engine::Canvas>();
    c->setSortingOrder(kSortingOrder);
    canvas_ = go;
    return go;
}

engine::GameObject* AdOverlayView::buildFullScreen(engine::Transform* parent) {
    auto* root = uiObject("AdFullScreen", parent);
    place(root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    root->addComponent<engine::Image>()->setColor({0.08f, 0.09f, 0.12f, 0.96f});  // takes every touch

    auto* card = uiObject("AdCard", root->transform());
    place(card, {0.08f, 0.25f}, {0.92f, 0.75f}, {0, 0}, {0, 0});
    auto* cardImage = card->addComponent<engine::Image>();
    cardImage->setColor({0.95f, 0.95f, 0.97f, 1});

    auto* title = label(card, "AdTitle", "Advertisement", 40, {0.15f, 0.15f, 0.2f, 1});
    place(title->gameObject(), {0, 0.7f}, {1, 0.95f}, {20, 0}, {-20, 0});
    auto* placement = label(card, "AdPlacement", "", 30, {0.35f, 0.35f, 0.45f, 1});
    place(placement->gameObject(), {0, 0.45f}, {1, 0.65f}, {20, 0}, {-20, 0});
    auto* countdown = label(card, "AdCountdown", "", 30, {0.35f, 0.35f, 0.45f, 1});
    place(countdown->gameObject(), {0, 0.25f}, {1, 0.45f}, {20, 0}, {-20, 0});

    auto* close = uiObject("AdCloseButton", root->transform());
    rect(close)->setAnchors({1, 1}, {1, 1});
    rect(close)->setPivot({1, 1});
    rect(close)->setSizeDelta({120, 120});
    rect(close)->setAnchoredPosition({-30, -30});
    auto* closeImage = close->addComponent<engine::Image>();
    closeImage->setColor({0.9f, 0.9f, 0.92f, 1});
    auto* button = close->addComponent<engine::Button>();
    button->setTargetGraphic(closeImage);
    std::weak_ptr<LocalAdNetwork> network = network_;
    button->onClick.addListener([network] {
        if (auto n = network.lock()) n->closeShownAd();
    });
    label(close, "AdCloseLabel", "X", 56, {0.1f, 0.1f, 0.12f, 1});

    auto* presenter = root->addComponent<AdOverlayPresenter>();
    presenter->network = network_;
    presenter->countdown = countdown;
    presenter->closeButton = close;
    return root;
}

void AdOverlayView::showFullScreen(LocalAdKind kind, const std::string& placement) {
    if (!fullScreen_) fullScreen_ = buildFullScreen(canvas()->transform());
    engine::GameObject* root = fullScreen_.get();
    root->transform()->setAsLastSibling();  // over the banners
    if (auto* t = root->transform()->find("AdCard/AdTitle"))
        t->gameObject()->getComponent<engine::Text>()->setText(titleFor(kind));
    if (auto* p = root->transform()->find("AdCard/AdPlacement"))
        p->gameObject()->getComponent<engine::Text>()->setText(placement.empty() ? ""
                                                                                 : "Placement: " + placement);
    if (auto* c = root->transform()->find("AdCloseButton"))
        c->gameObject()->setActive(kind != LocalAdKind::Interstitial);
    root->setActive(true);
}

void AdOverlayView::hideFullScreen() {
    if (fullScreen_) fullScreen_->setActive(false);
}

engine::GameObject* AdOverlayView::bannerStrip(MediationBannerPosition position) {
    bool top = position == MediationBannerPosition::TopCenter;
    engine::Ref<engine::GameObject>& slot = top ? top_ : bottom_;
    if (slot) return slot.get();
    auto* strip = uiObject(top ? "AdBannerTop" : "AdBannerBottom", canvas()->transform());
    strip->transform()->setAsFirstSibling();  // under the full-screen overlay
    if (top)
        place(strip, {0, 1}, {1, 1}, {0, -kBannerHeight}, {0, 0});
    else
        place(strip, {0, 0}, {1, 0}, {0, 0}, {0, kBannerHeight});
    strip->addComponent<engine::Image>()->setColor({0.16f, 0.42f, 0.75f, 1});
    auto* t = label(strip, "AdBannerLabel", "Advertisement - your banner here", 36, {1, 1, 1, 1});
    place(t->gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    slot = strip;
    return strip;
}

void AdOverlayView::showBanner(const std::string& adUnitId, MediationBannerPosition position) {
    bannerPositions_[adUnitId] = position;
    bannerStrip(position)->setActive(true);
}

void AdOverlayView::hideBanner(const std::string& adUnitId) {
    auto it = bannerPositions_.find(adUnitId);
    if (it == bannerPositions_.end()) return;
    bannerStrip(it->second)->setActive(false);
}

}  // namespace platform
