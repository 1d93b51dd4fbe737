#pragma once
// On a library page's grid content: the tile cells and the column count follow the page's width (two
// columns of ((W - 60) div 2) on a phone, more in a wide window), and the content's height its tiles.
#include "menu/kit/TileGrid.h"

namespace hueworks {

class PixelArtsLibBtnControl : public TileGridFitter {};

}  // namespace hueworks
