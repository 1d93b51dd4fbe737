#pragma once
// The answer of a 2D ray cast: the collider hit (null when nothing was), where, and how far along.
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // valid for the rest of the frame at most
    Vector2 point;
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
