#pragma once
// A short plain name for a colour, as a player would say it ("light blue", "dark red", "brown"),
// worked out from its value: hue sectors in a perceptual space (OKLCh), lightness and chroma words.
#include <string>

#include "engine/math/Color32.h"

namespace hueworks {

struct ColorNames {
    static std::string nameOf(engine::Color32 colour);
};

}  // namespace hueworks
