#pragma once
// Where the focus goes when the player presses a direction: the nearest rectangle that lies that way,
// preferring those in line with the current one (a grid's neighbour before the cell diagonally past
// it), then the closest gap, then the closest in the other axis; a widget inside another (a button in a
// tile's corner) is reached from it and back by where its middle lies. Screen rectangles, y up.
#include <span>

#include "engine/math/Rect.h"

namespace engine {

enum class FocusDirection { Up, Down, Left, Right };

namespace FocusSearch {
// The index of the best rectangle of `candidates` to move to from `from`, or -1 when none lies that way.
int nearest(const Rect& from, std::span<const Rect> candidates, FocusDirection direction);
}  // namespace FocusSearch

}  // namespace engine
