#pragma once
// The square-tile grids of the library pages and of My Work: as many columns as fit at a comfortable
// tile size (two on a phone, where a tile is (W - 60) div 2 across), 15 apart, and the content as tall
// as its rows. `width` is the grid's frame: the scroll view its content sits in.
#include "engine/core/Behaviour.h"
#include "engine/ui/RectListener.h"

namespace engine {
class RectTransform;
}

namespace hueworks {

namespace TileGrid {

constexpr int kGap = 15;
constexpr int kMinTile = 380;  // design units: no column is added that would make tiles smaller

int columns(float width);
int cell(float width);
float contentHeight(float width, int tiles);
// Fits the content's grid layout to its scroll view and its active children, and sizes its height
// (top edge kept, so the scroll position stays).
void fit(engine::RectTransform& content);

}  // namespace TileGrid

// On a grid's content: fits it on start, when its width changes and when tiles come and go.
class TileGridFitter : public engine::Behaviour, public engine::RectListener {
public:
    void fit();

protected:
    void start() override { fit(); }
    void onRectChanged() override { fit(); }
    void onChildrenChanged() override { fit(); }

private:
    bool fitting_ = false;  // sizing the content reports back here
};

}  // namespace hueworks
