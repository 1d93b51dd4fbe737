#pragma once
// Scalar helpers with the exact rounding and smoothing the game's rules depend on.
#include "engine/math/Vector3.h"

namespace engine::Mathf {

// Nearest integer, ties to even, computed in single precision.
float roundHalfEven(float v);
int roundToIntHalfEven(float v);
float clamp(float v, float lo, float hi);
float clamp01(float v);
float lerp(float a, float b, float t);
float inverseLerp(float a, float b, float v);
float moveTowards(float current, float target, float maxDelta);
bool approximately(float a, float b);
// a + b held at the int range's ends: counters read from files never wrap.
int saturatingAdd(int a, int b);

// One step of critically damped smoothing (the published approximation of exp with
// x = 2·dt/smoothTime); velocity is carried between calls. No speed limit when maxSpeed is infinite.
Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = 1e30f);
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);

}  // namespace engine::Mathf
