/*
 * Plain value arithmetic on three components, with silent conversion to and from Vector2 so that
 * positions can be handed to planar code. Going to Vector2 drops z, and coming back sets it to 0,
 * so a round trip loses depth. Lengths, distances and dot products do include z.
 */
#pragma once
// Three-component float vector; world positions carry z for drawing order only.
#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the familiar engines
    // Lets a transformed point be assigned straight to a 2D member, at the price of z disappearing
    // without a cast to show it.
    constexpr operator Vector2() const { return {x, y}; }   // NOLINT

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    friend constexpr bool operator==(Vector3, Vector3) = default;

    // Convert to Vector2 first when planar length is wanted: (3, 4, 12) measures 13 here but 5
    // after conversion.
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    static float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Like the 2D version this does not clamp t, and z is interpolated too.
    static constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace engine
