/*
 * Builds a screen in code: a themed background, a title block, and a clipped body that scrolls its
 * list vertically. build() makes the tree, hands its rects and texts to a UIManager on the root
 * and has it laid out before returning. The returned parts are plain pointers into that tree; the
 * same parts go to emptyState() when the body needs a message instead of rows.
 */
#include "menu/kit/TitledScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/theme/ThemeColor.h"
#include "menu/kit/MenuArt.h"
#include "menu/kit/MenuFrame.h"
#include "menu/kit/UIManager.h"

namespace hueworks {

namespace {

// The cast needs no check: the object's transform is the RectTransform handed over on creation.
engine::RectTransform* uiChild(const char* name, engine::Transform* parent) {
    auto* go = engine::GameObject::createWith(std::make_unique<engine::RectTransform>(), name, parent);
    return static_cast<engine::RectTransform*>(go->transform());
}

// Sets no font size: UIManager::layOut sizes the title and description, and emptyState sizes its
// glyph and message.
engine::Text* label(engine::RectTransform* r, const std::string& s, Paint color, bool bold) {
    auto* text = r->gameObject()->addComponent<engine::Text>();
    text->setText(s);
    ThemeColor::bind(text, color);
    text->setFontStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    text->setAlignment(engine::TextAnchor::MiddleCenter);
    text->setRaycastTarget(false);
    return text;
}

}  // namespace

TitledScreenParts TitledScreen::build(engine::Transform* parent, const std::string& title,
                                      const std::string& description) {
    TitledScreenParts parts;
    parts.root = uiChild("Screen", parent);
    parts.root->stretchToParent();
    ThemeColor::bind(parts.root->gameObject()->addComponent<engine::Image>(), UiRole::Background);
    auto* block = uiChild("TitleBlock", parts.root);
    block->setAnchors({0, 1}, {1, 1});
    block->setPivot({0, 1});
    auto* titleRect = uiChild("TitleText", block);
    titleRect->setAnchors({0, 1}, {1, 1});
    titleRect->setPivot({0.5f, 1});
    titleRect->setAnchoredPosition({0, -0.02f * MenuFrame::kH});
    parts.title = label(titleRect, title, UiRole::Ink, true);
    auto* descRect = uiChild("Description", block);
    descRect->setAnchors({0, 1}, {1, 1});
    // Pivoted at its middle, unlike the title: the y that layOut gives it is the centre of the
    // text, not its top edge.
    descRect->setPivot({0.5f, 0.5f});
    parts.description = label(descRect, description, UiRole::MutedInk, false);
    parts.body = uiChild("Body", parts.root);
    parts.body->setAnchors({0, 1}, {1, 1});
    parts.body->setPivot({0, 1});
    parts.body->gameObject()->addComponent<engine::Image>()->setColor(engine::Color::clear());
    parts.body->gameObject()->addComponent<engine::RectMask>();
    auto* scroll = parts.body->gameObject()->addComponent<engine::ScrollRect>();
    scroll->setAxes(false, true);
    scroll->setScrollSensitivity(40);
    parts.listContent = uiChild("Content", parts.body);
    parts.listContent->setAnchors({0, 1}, {1, 1});
    parts.listContent->setPivot({0.5f, 1});
    // With stretched anchors this makes the list 40 units narrower than the body, 20 on each side
    // of the centred pivot.
    parts.listContent->setSizeDelta({-40, 0});
    scroll->setContent(parts.listContent);
    parts.layout = parts.root->gameObject()->addComponent<UIManager>();
    parts.layout->titleBlock = block;
    parts.layout->titleText = parts.title;
    parts.layout->descriptionText = parts.description;
    parts.layout->body = parts.body;
    parts.layout->listContent = parts.listContent;
    // Must follow the assignments above, because layOut skips a part whose reference is unset.
    // Running it here gives the caller a sized screen without waiting for UIManager::start.
    parts.layout->layOut(MenuFrame::of(*parts.layout));
    return parts;
}

// Sits under body rather than listContent, so it neither scrolls with the list nor counts as a row
// in UIManager::layOut. With kW at 1080 the group is 864 x 540: the disc takes 302 from the top
// and the message 172.8 from the bottom, which leaves about 65 between them.
void TitledScreen::emptyState(const TitledScreenParts& parts, unsigned iconCodePoint,
                              const std::string& message) {
    constexpr float w = MenuFrame::kW;
    auto* group = uiChild("EmptyState", parts.body);
    group->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    group->setSizeDelta({0.8f * w, 0.5f * w});
    auto* disc = uiChild("Disc", group);
    disc->setAnchors({0.5f, 1}, {0.5f, 1});
    disc->setPivot({0.5f, 1});
    const int d = static_cast<int>(0.28f * w);
    disc->setSizeDelta({static_cast<float>(d), static_cast<float>(d)});
    auto* discImage = disc->gameObject()->addComponent<engine::Image>();
    // Drawn in white so that the role colour bound next is what shows.
    discImage->setSprite(MenuArt::disc(d, {255, 255, 255, 255}));
    ThemeColor::bind(discImage, UiRole::SurfaceSoft);
    discImage->setRaycastTarget(false);
    auto* icon = uiChild("Icon", disc);
    icon->stretchToParent();
    auto* glyph = label(icon, MenuArt::icon(iconCodePoint), UiRole::Accent, false);
    glyph->setFontId(MenuArt::kIconFont);
    glyph->setFontSize(d / 2);
    auto* text = uiChild("Message", group);
    text->setAnchors({0, 0}, {1, 0});
    text->setPivot({0.5f, 0});
    text->setSizeDelta({0, 0.16f * w});
    label(text, message, UiRole::MutedInk, false)->setFontSize(static_cast<int>(w) / 24);
}

}  // namespace hueworks
