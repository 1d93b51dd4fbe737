#pragma once
// On a library page's grid: the tile cell is ((W - 60) div 2) square, two tiles to a row.
#include "engine/core/Behaviour.h"

namespace hueworks {

class PixelArtsLibBtnControl : public engine::Behaviour {
protected:
    void start() override;
};

}  // namespace hueworks
