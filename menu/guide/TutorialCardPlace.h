#pragma once
// Where the guide puts a card of words: inside the board's view along its bottom or its top edge, the
// one nearer what the hand points at unless the card would cover that or the hand there; across, on the
// view's middle, kept in the window.
#include <span>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace hueworks::TutorialCardPlace {

inline constexpr float kMargin = 12;  // pixels between the card and the view's edge

// The card's centre in screen pixels. size: the card's; view: the board's free rectangle; window: the
// screen; target: what the hand points at; avoid: what must stay in sight (the target, the hand).
engine::Vector2 centre(engine::Vector2 size, engine::Rect view, engine::Rect window, engine::Rect target,
                       std::span<const engine::Rect> avoid);

}  // namespace hueworks::TutorialCardPlace
