/*
 * Wires one category tab to the Library above it and switches the tab's look between plain and
 * selected. start finds the parts by position, child 0 for the image and child 1 for a text not
 * yet set, and passes taps on with the tab's index. A tap does not recolour the tab here, so
 * changeToDefault and changeToPink have to be called from outside.
 */
#include "menu/LibraryHeaderBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/Library.h"
#include "menu/MenuArt.h"
#include "menu/MenuFrame.h"

namespace hueworks {

void LibraryHeaderBtn::start() {
    button = gameObject()->getComponent<engine::Button>();
    library = gameObject()->getComponentInParent<Library>();
    if (transform()->childCount() > 0)
        image = transform()->getChild(0)->gameObject()->getComponent<engine::Image>();
    if (!text && transform()->childCount() > 1)
        text = transform()->getChild(1)->gameObject()->getComponent<engine::Text>();
    // The listener checks its Ref, so a tap after the tab is gone does nothing. index is read at
    // the tap, so it may still be set after start.
    engine::Ref<LibraryHeaderBtn> self(this);
    if (button)
        button->onClick.addListener([self] {
            if (self && self->library) self->library->OnHeaderBtnClick(self->index);
        });
    if (text) text->setFontSize(static_cast<int>(MenuFrame::kW) / 24);
}

void LibraryHeaderBtn::changeToDefault() {
    if (text) {
        text->setColor(MenuArt::kTabLabel);
        text->setFontStyle(engine::FontStyle::Normal);
    }
    if (image) image->setColor(engine::Color::white());
}

void LibraryHeaderBtn::changeToPink() {
    if (text) {
        text->setColor(MenuArt::kSelected);
        text->setFontStyle(engine::FontStyle::Bold);
    }
    if (image) image->setColor(MenuArt::kTabSelectedBackground);
}

}  // namespace hueworks
