#pragma once
// On a My Work grid's content: cells ((W - 60) div 2) square on a phone, 15 apart, as many columns as
// the section's width takes, and the content as tall as its tiles.
#include "menu/kit/TileGrid.h"

namespace hueworks {

class InProgressGridLayoutControl : public TileGridFitter {};

}  // namespace hueworks
