/*
 * Gives every label still alive a whole-number font size: 60 at width 1080.
 */
#include "menu/MyWorkSizeControl.h"

#include "engine/io/Screen.h"
#include "engine/ui/Text.h"

namespace hueworks {

void MyWorkSizeControl::start() {
    for (auto& label : labels)
        if (label) label->setFontSize(engine::Screen::width() / 18);
}

}  // namespace hueworks
