/*
 * Turns mouse, touch, wheel and key input into gesture flags and into the camera's size and
 * position, once a frame. The press step runs first and sets the flags (long press, press on a
 * widget) that later steps test; a pinch then shuts out panning and desktop zoom until nothing is
 * held. Size changes go through setCameraSize and positions end in ClampCamera, which reads the
 * current size, so the size has to be set before the final clamp. The zoomed signal is raised
 * last, once size and position are settled.
 */
#include "game/input/ZoomInZoomOut.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/board/BoardModel.h"
#include "game/input/CheckIfUI.h"
#include "game/input/SliderZoom.h"
#include "game/storage/GameManager.h"
#include "platform/haptics/Haptics.h"

namespace hueworks {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {
// The count is tested first, so touch 0 is asked for only when there is one.
bool firstTouchIn(TouchPhase phase) {
    return Input::touchCount() > 0 && Input::getTouch(0).phase == phase;
}
}  // namespace

void ZoomInZoomOut::start() {
    mainCamera = getComponent<engine::Camera>();
    if (SliderZoom* s = slider.get()) {
        s->setValueSlider(maxCameraSize);
        s->setRange(minSize(), maxCameraSize, s->value());
        // Connected after the two calls above, so neither the first value nor the new range
        // reaches setCameraSizeBySlider.
        slider_.connect(*s, s->slid, [this](float value) { setCameraSizeBySlider(value); });
    }
    setCameraSize(maxCameraSize);
}

void ZoomInZoomOut::onDestroy() {
    // The listener captures this object's pointer, so the connection must not outlive it.
    slider_.clear();
}

void ZoomInZoomOut::update() {
    isClickOrDraging();
    changeCameraSizeTwoTouch();
    PanCameraOrDraw();
    desktopZoomAndPan();
}

float ZoomInZoomOut::cameraSize() const {
    return mainCamera ? mainCamera->orthographicSize() : 0;
}

// Changes the size only: a caller that needs the view kept inside the pan area clamps the position
// afterwards.
void ZoomInZoomOut::setCameraSize(float size) {
    if (!mainCamera) return;
    mainCamera->setOrthographicSize(size);
    // The pan limits depend on the size: sized again now, so the clamp that follows never works
    // from last frame's limits (which pinned a zoomed-out camera off-centre).
    sizeChanged.invoke();
}

void ZoomInZoomOut::clampCameraPosition() {
    if (!mainCamera) return;
    auto* t = mainCamera->transform();
    t->setPosition(ClampCamera(t->position()));
}

// The mapping is its own inverse: with a range of 0.5 to 5, camera size 0.5 shows as 5 and size 5
// as 0.5. setCameraSizeBySlider uses the same formula the other way, so the two must change
// together.
void ZoomInZoomOut::showSizeOnSlider(float size) {
    if (slider) slider->showValueSlider(minSize() + maxCameraSize - size);
}

bool ZoomInZoomOut::pressStarted() const {
    return Input::getMouseButtonDown(0) || firstTouchIn(TouchPhase::Began);
}

// By touch phase alone only a moving finger counts as held. A resting one is covered by the touch
// count in isClickOrDraging, which keeps the press from ending.
bool ZoomInZoomOut::pressHeld() const {
    return Input::getMouseButton(0) || firstTouchIn(TouchPhase::Moved);
}

void ZoomInZoomOut::clearIdleHint() {
    if (board) board->noteActivity();
}

void ZoomInZoomOut::isClickOrDraging() {
    if (pressStarted()) clearIdleHint();  // the painter starts its press afresh itself
    if (pressHeld()) {
        clearIdleHint();
        isHoldMouse = true;
        // Stays set until the touch ends, so a press that has met a widget cannot pan even after
        // it slides off it.
        if (CheckIfUI::IsPointerOverUIElement()) isClickedOnUI = true;
        if (CheckIfUI::IsPointerOverPixelElement() && !isLongClickPixel)
            longclickTime += engine::Time::deltaTime();
    }
    if (pressHeldElsewhere_) clearIdleHint();
    const bool anyHeld = Input::getMouseButton(0) || Input::touchCount() > 0 || pressHeldElsewhere_;
    if (!anyHeld) isHoldMouse = false;
    // The time builds up only while the press is over a cell, and PanCameraOrDraw sets it back to
    // zero when a drag leaves the starting cell. With frames of 0.04 s, three give 0.12 and the
    // fourth 0.16, which passes 0.15 and makes the long press.
    if (longclickTime > kLongClickSeconds) isLongClickPixel = true;
    // Runs on each frame with nothing held, not just on the release, so endTouch has to stay
    // harmless when repeated.
    if (!anyHeld) endTouch();
}

// The flag is set only after the device has vibrated, so a press made with the setting off is not
// marked as done. endTouch clears it for the next press.
void ZoomInZoomOut::vibrateOnce() {
    if (isVibrate || !isLongClickPixel) return;
    if (!GameManager::instance || !GameManager::instance->setting(GameManager::Vibration)) return;
    engine::Engine::current().get<platform::Haptics>().device().vibrate();
    isVibrate = true;
}

void ZoomInZoomOut::endTouch() {
    isLongClickPixel = false;
    isTwoTouchZooming = false;
    isClickedOnUI = false;
    isFireParticleSystemLongClick = false;
    isVibrate = false;
    longclickTime = 0;
    if (board) board->endStroke();
}

void ZoomInZoomOut::changeCameraSizeTwoTouch() {
    // Exactly two fingers: a third one suspends the zoom, but the pinch flag stays set until
    // nothing is held.
    if (Input::touchCount() != 2 || !mainCamera) return;
    const engine::Touch t0 = Input::getTouch(0), t1 = Input::getTouch(1);
    firstTouchPrevPos = t0.position - t0.deltaPosition;
    secondTouchPrevPos = t1.position - t1.deltaPosition;
    touchesPrevPosDiffence = (firstTouchPrevPos - secondTouchPrevPos).magnitude();
    touchesCurPosDiffence = (t0.position - t1.position).magnitude();
    // First frame of the pinch: the world point midway between the fingers and their starting
    // distance are fixed here. The later frames steer towards that point and measure drift from
    // that distance, so neither may be refreshed while the pinch goes on.
    if (!isTwoTouchZooming) {
        touch1OldPos = {t0.position.x, t0.position.y, 0};
        touch2OldPos = {t1.position.x, t1.position.y, 0};
        const Vector2 mid = (t0.position + t1.position) / 2.0f;
        center = mainCamera->screenToWorldPoint({mid.x, mid.y, 0});
        touchesDiffenceStart = touchesPrevPosDiffence;
    }
    isTwoTouchZooming = true;
    // The step grows with how differently the two fingers move. Moves of +10 and -10 pixels along
    // x differ by 20, giving 20 * 0.0005 = 0.01 at a view scale of 1; two fingers moving in
    // parallel give 0.
    zoomModifier = (t0.deltaPosition - t1.deltaPosition).magnitude() * zoomModifierSpeed * viewScale;
    // The camera glides towards the pinch centre only once the distance between the fingers has
    // changed by more than 15 pixels, so a slight tremble does not move the view.
    if (std::fabs(touchesDiffenceStart - touchesPrevPosDiffence) > kPinchDriftPixels) {
        auto* t = mainCamera->transform();
        const Vector3 moved = engine::Mathf::smoothDamp(t->position(), center, velocity, kPinchSmoothTime,
                                                        engine::Time::deltaTime());
        t->setPosition(ClampCamera(moved));
    }
    float size = cameraSize();
    // The step has no sign of its own: fingers closing in enlarge the camera size (zoom out),
    // fingers spreading reduce it, and an equal distance leaves it alone.
    if (touchesPrevPosDiffence > touchesCurPosDiffence)
        size += zoomModifier;
    else if (touchesPrevPosDiffence < touchesCurPosDiffence)
        size -= zoomModifier;
    size = engine::Mathf::clamp(size, minSize(), maxCameraSize);
    setCameraSize(size);
    // The slider follows the pinch in its own (reversed) scale, so it shows the zoom the player sees.
    showSizeOnSlider(size);
    // The glide above was clamped for the old size; the new size has other limits, so the position
    // is clamped again.
    clampCameraPosition();
    zoomChanged();
}

void ZoomInZoomOut::PanCameraOrDraw() {
    if (CheckIfUI::IsPointerOverUIElement() || isClickedOnUI || isTwoTouchZooming || !mainCamera) return;
    const bool oneTouch = Input::touchCount() == 1;
    if (Input::getMouseButtonDown(0) || (oneTouch && Input::getTouch(0).phase == TouchPhase::Began)) {
        // The world point and the cell name under the pointer at the press are what the rest of
        // the drag is measured against.
        dragOrigin = CheckIfUI::pointerWorldPosition();
        namePixel = CheckIfUI::returnPixelHitName();
    }
    const bool mouseDrag = Input::getMouseButton(0) && !isLongClickPixel;
    const bool touchDrag = oneTouch && Input::getTouch(0).phase == TouchPhase::Moved && !isLongClickPixel;
    if (!mouseDrag && !touchDrag) return;
    std::string s = CheckIfUI::returnPixelHitName();
    if (s == "Null") s.clear();
    // While the pointer is still on the cell it pressed, the camera stays put, so a small shake
    // remains a tap or can become a long press. "Null" is cleared above but not where the press
    // stores it, so a press that began with that name pans straight away.
    if (s == namePixel) return;
    longclickTime = 0;
    auto* t = mainCamera->transform();
    // Moves the camera so that the grabbed world point comes back under the pointer. Grabbed at x
    // 1.0 with the pointer now over 1.3, a camera at 2.0 goes to 1.7. The origin needs no update,
    // since it is again the point under the pointer.
    t->setPosition(ClampCamera(dragOrigin - CheckIfUI::pointerWorldPosition() + t->position()));
}

// The limits are the pan area shrunk by half the view on each side. For an area from -1 to 1, size
// 0.5 and aspect 0.5 allow x from -0.75 to 0.75 and y from -0.5 to 0.5; at size 2 the y limits
// cross (1 and -1) and y becomes 0. The depth passes through unchanged.
Vector3 ZoomInZoomOut::ClampCamera(Vector3 targetPos) const {
    if (!mainCamera) return targetPos;
    const float v = mainCamera->orthographicSize();
    const float u = v * mainCamera->aspect();
    // A view wider than the pan area (the limits cross) is centred on it rather than pinned to one edge.
    auto limit = [](float value, float lo, float hi) {
        if (lo > hi) return (lo + hi) / 2;
        return value < lo ? lo : (value > hi ? hi : value);
    };
    return {limit(targetPos.x, mapMinX + u, mapMaxX - u), limit(targetPos.y, mapMinY + v, mapMaxY - v),
            targetPos.z};
}

void ZoomInZoomOut::setCameraSizeBySlider(float size) {
    // The pinch drives the size itself, so slider values are ignored while it lasts.
    if (isTwoTouchZooming || !mainCamera) return;
    setCameraSize(minSize() + maxCameraSize - size);
    clampCameraPosition();
    zoomChanged();
}

void ZoomInZoomOut::zoomChanged() {
    // Listeners get the size with the view scale taken out: 3 at a scale of 1.5 is reported as 2.
    if (mainCamera) zoomed.invoke(mainCamera->orthographicSize() / viewScale);
}

void ZoomInZoomOut::setUpMapSize(float _maxCameraSize) {
    if (pictureRenderer) {
        const Vector3 p = pictureRenderer->transform()->position();
        const engine::Rect b = pictureRenderer->bounds();
        mapMinX = p.x - b.width / 2;
        mapMaxX = p.x + b.width / 2;
        mapMinY = p.y - b.height / 2;
        mapMaxY = p.y + b.height / 2;
    }
    // The range is touched only when one of its ends has changed. sliderMin_ starts at -1, which
    // no positive minimum equals, so the first call sets the range even if the largest size is the
    // same.
    if (maxCameraSize != _maxCameraSize || sliderMin_ != minSize()) {
        // Assigned before minSize() is read again, because minSize() is capped by it.
        maxCameraSize = _maxCameraSize;
        sliderMin_ = minSize();
        // The slider's range follows the new largest size, showing the zoom as it is.
        if (slider) slider->setRange(minSize(), maxCameraSize, minSize() + maxCameraSize - cameraSize());
    }
}

void ZoomInZoomOut::fireParticleSystemLongClick(engine::Color32 color32) {
    fireParticleSystemLongClick(color32, CheckIfUI::pointerWorldPosition());
}

void ZoomInZoomOut::fireParticleSystemLongClick(engine::Color32 color32, Vector3 p) {
    if (!isLongClickPixel || isFireParticleSystemLongClick) return;
    // Marked before the particle system is looked for, so one long press gets one burst at most,
    // and a missing system still uses it up.
    isFireParticleSystemLongClick = true;
    if (!particleSystem_longclick) return;
    particleSystem_longclick->transform()->setPosition({p.x, p.y, p.z + 10});
    particleSystem_longclick->startColor = engine::Color::fromBytes(color32);
    particleSystem_longclick->play();
}

void ZoomInZoomOut::zoomAroundScreenPoint(Vector2 screenPoint, float newSize) {
    if (!mainCamera) return;
    const Vector3 before = mainCamera->screenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    const float size = engine::Mathf::clamp(newSize, minSize(), maxCameraSize);
    setCameraSize(size);
    const Vector3 after = mainCamera->screenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    auto* t = mainCamera->transform();
    // The shift is how far the point slid when the size changed. If x 2.0 was under the pointer
    // and 1.6 is now, the camera moves by 0.4 and 2.0 is back in place; the clamp may then pull it
    // away near an edge.
    t->setPosition(t->position() + (before - after));
    clampCameraPosition();
    showSizeOnSlider(size);
    zoomChanged();
}

void ZoomInZoomOut::showView(Vector3 position, float size) {
    if (!mainCamera) return;
    const float limited = engine::Mathf::clamp(size, minSize(), maxCameraSize);
    setCameraSize(limited);
    auto* t = mainCamera->transform();
    // ClampCamera reads the size just set, and the camera keeps its own depth whatever position
    // carries.
    t->setPosition(ClampCamera({position.x, position.y, t->position().z}));
    showSizeOnSlider(limited);
    zoomChanged();
}

void ZoomInZoomOut::desktopZoomAndPan() {
    // desktopPan and keyboardZoomAndPan use the camera without testing it and rely on this check.
    if (isTwoTouchZooming || isClickedOnUI || !mainCamera) return;
    const float wheel = Input::mouseScrollDelta().y;
    if (wheel != 0 && !CheckIfUI::IsPointerOverUIElement())
        zoomAroundScreenPoint(CheckIfUI::pointerScreenPosition(),
                              cameraSize() * std::pow(kWheelZoomFactor, wheel));
    desktopPan();
    keyboardZoomAndPan();
}

void ZoomInZoomOut::desktopPan() {
    const bool held = Input::getMouseButton(1) || Input::getMouseButton(2);
    if (!held) {
        desktopPanning_ = false;
        return;
    }
    const bool started = Input::getMouseButtonDown(1) || Input::getMouseButtonDown(2);
    // A refused start leaves desktopPanning_ false, so holding the button on does nothing until a
    // button is pressed anew.
    if (started && !desktopPanning_) {
        // A drag that starts over a widget never pans.
        if (CheckIfUI::IsPointerOverUIElement() || Input::getMouseButton(0)) return;
        desktopPanning_ = true;
        desktopDragOrigin_ = CheckIfUI::pointerWorldPosition();
        clearIdleHint();
        return;
    }
    if (!desktopPanning_) return;
    clearIdleHint();
    auto* t = mainCamera->transform();
    t->setPosition(ClampCamera(desktopDragOrigin_ - CheckIfUI::pointerWorldPosition() + t->position()));
}

void ZoomInZoomOut::keyboardZoomAndPan() {
    const float dt = engine::Time::unscaledDeltaTime();
    const bool in = Input::getKey("=") || Input::getKey("+") || Input::getKey("Keypad +");
    const bool out = Input::getKey("-") || Input::getKey("Keypad -");
    // Both directions held together cancel out.
    if (in != out) {
        const Vector2 middle{mainCamera->pixelWidth() / 2.0f, mainCamera->pixelHeight() / 2.0f};
        // The exponential keeps the speed independent of the frame rate: two frames of 0.05 s
        // scale the size as much as one of 0.1 s, by about 0.82 when zooming in.
        const float factor = std::exp((in ? -kKeyZoomPerSecond : kKeyZoomPerSecond) * dt);
        zoomAroundScreenPoint(middle, cameraSize() * factor);
    }
    if (!keysPan) return;
    Vector2 dir{(Input::getKey("Right") ? 1.f : 0.f) - (Input::getKey("Left") ? 1.f : 0.f),
                (Input::getKey("Up") ? 1.f : 0.f) - (Input::getKey("Down") ? 1.f : 0.f)};
    if (dir.x == 0 && dir.y == 0) return;
    clearIdleHint();
    // The step scales with the camera size, so panning looks equally fast at any zoom: size 2 over
    // 0.1 s moves 0.3 world units. A diagonal takes the full step on both axes.
    const float step = cameraSize() * kKeyPanPerSecond * dt;
    auto* t = mainCamera->transform();
    t->setPosition(ClampCamera(t->position() + Vector3{dir.x * step, dir.y * step, 0}));
}

}  // namespace hueworks
