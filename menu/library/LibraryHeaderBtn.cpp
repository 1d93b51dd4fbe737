/*
 * Binds a tab to its Library and paints it for the selected or plain state. The last state painted
 * stays in selected_, so a settings change can repaint the same one in the new theme's colours.
 * Until either paint method runs, the tab counts as not selected.
 */
#include "menu/library/LibraryHeaderBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/theme/Theme.h"
#include "menu/kit/MenuFrame.h"
#include "menu/library/Library.h"

namespace hueworks {

void LibraryHeaderBtn::start() {
    button = gameObject()->getComponent<engine::Button>();
    library = gameObject()->getComponentInParent<Library>();
    // Child order matters: child 0 supplies the pill image, replacing whatever was set, while
    // child 1 supplies the label only if none is set.
    if (transform()->childCount() > 0)
        image = transform()->getChild(0)->gameObject()->getComponent<engine::Image>();
    if (!text && transform()->childCount() > 1)
        text = transform()->getChild(1)->gameObject()->getComponent<engine::Text>();
    engine::Ref<LibraryHeaderBtn> self(this);
    if (button)
        button->onClick.addListener([self] {
            if (self && self->library) self->library->OnHeaderBtnClick(self->index);
        });
    if (text) text->setFontSize(static_cast<int>(MenuFrame::kW) / 24);
}

void LibraryHeaderBtn::changeToDefault() {
    selected_ = false;
    const Theme& theme = Theme::current();
    if (text) {
        text->setColor(theme[UiRole::TabLabel]);
        text->setFontStyle(engine::FontStyle::Normal);
    }
    if (image) image->setColor(theme[UiRole::Surface]);
}

void LibraryHeaderBtn::changeToPink() {
    selected_ = true;
    const Theme& theme = Theme::current();
    if (text) {
        text->setColor(theme[UiRole::Accent]);
        text->setFontStyle(engine::FontStyle::Bold);
    }
    if (image) image->setColor(theme[UiRole::SurfaceSoft]);
}

}  // namespace hueworks
