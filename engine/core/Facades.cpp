// The static facades of the modules below core (Time, Input) read the current engine's state, so their
// bodies live here, beside the engine that owns that state.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Looked up on every call, since the current engine can change. With no engine running, current()
// logs an error and aborts, so these facades need one.
TimeState& ts() {
    return Engine::current().time();
}
InputState& in() {
    return Engine::current().input();
}
}  // namespace

// Inside fixedUpdate() this is still the whole frame's delta, because runFixedSteps() leaves it
// alone; fixedDeltaTime() gives the step.
float Time::deltaTime() {
    return ts().deltaTime;
}
float Time::unscaledDeltaTime() {
    return ts().unscaledDeltaTime;
}
// Narrowed to float, which gets coarser as it grows: from 131072 seconds on, neighbouring values
// lie 1/64 s apart. The engine's own timing uses the unnarrowed value.
float Time::time() {
    return static_cast<float>(ts().time);
}
float Time::unscaledTime() {
    return static_cast<float>(ts().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(ts().realtimeSinceStartup);
}
float Time::timeScale() {
    return ts().timeScale;
}
// Negative scales become 0. NaN does too, because std::max returns its first argument when the
// comparison fails.
void Time::setTimeScale(float scale) {
    ts().timeScale = std::max(0.0f, scale);
}
std::int64_t Time::frameCount() {
    return ts().frameCount;
}
float Time::fixedDeltaTime() {
    return ts().fixedDeltaTime;
}

// Engine::step calls beginFrame() on the input state once, ahead of zero to eight fixed steps, so
// fixedUpdate() may run several times or not at all for one frame of input.
bool Input::getMouseButtonDown(int b) {
    return in().getMouseButtonDown(b);
}
bool Input::getMouseButton(int b) {
    return in().getMouseButton(b);
}
bool Input::getMouseButtonUp(int b) {
    return in().getMouseButtonUp(b);
}
Vector3 Input::mousePosition() {
    return in().mousePosition();
}
Vector2 Input::mouseScrollDelta() {
    return in().mouseScrollDelta();
}
int Input::touchCount() {
    return in().touchCount();
}
Touch Input::getTouch(int i) {
    return in().getTouch(i);
}
bool Input::getKeyDown(const std::string& k) {
    return in().getKeyDown(k);
}
bool Input::getKey(const std::string& k) {
    return in().getKey(k);
}
bool Input::getKeyUp(const std::string& k) {
    return in().getKeyUp(k);
}
Vector3 Input::acceleration() {
    return in().acceleration();
}
bool Input::getPadButtonDown(PadButton b) {
    return in().getPadButtonDown(b);
}
bool Input::getPadButton(PadButton b) {
    return in().getPadButton(b);
}
bool Input::getPadButtonUp(PadButton b) {
    return in().getPadButtonUp(b);
}
float Input::padAxis(PadAxis a) {
    return in().padAxis(a);
}
Vector2 Input::padStick(PadStick s) {
    return in().padStick(s);
}
InputDevice Input::lastDevice() {
    return in().lastDevice();
}
const std::vector<std::string>& Input::droppedFiles() {
    return in().droppedFiles();
}

}  // namespace engine
