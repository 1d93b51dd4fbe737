#pragma once
// The camera and gesture control of the coloring scene, on "Main Camera": tells a tap, a long press
// (whose drag paints) and a pan apart, pinch-zooms with two fingers, keeps the camera inside the pan
// area, and saves at the end of every touch that painted. Desktop habits (wheel or trackpad zoom around
// the pointer, right or middle drag to pan, +/- and arrow keys) go through the same size and position
// steps, so the limits, the veil and the slider stay consistent. A press or a move of the view tells the
// board (the idle hint counts again) and the end of a touch ends the board's stroke (which saves when it
// painted); the controller hears the camera size change (the pan limits and the veil follow it).
#include <algorithm>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Connections.h"
#include "engine/ui/Signal.h"

namespace engine {
class Camera;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace hueworks {

class BoardModel;
class Player;
class RayCastControll;
class SliderZoom;

class ZoomInZoomOut : public engine::Behaviour {
public:
    static constexpr float kLongClickSeconds = 0.15f;
    static constexpr float kPinchDriftPixels = 15.f;
    static constexpr float kPinchSmoothTime = 0.15f;
    // Desktop: one wheel notch scales the camera size by this (a quarter closer or farther); keys zoom
    // at this rate per second.
    static constexpr float kWheelZoomFactor = 0.8f;
    static constexpr float kKeyZoomPerSecond = 2.f;
    // Desktop: arrow keys pan this many camera sizes per second.
    static constexpr float kKeyPanPerSecond = 1.5f;

    engine::Ref<engine::SpriteRenderer> pictureRenderer;
    engine::Ref<engine::ParticleSystem> particleSystem_longclick;
    float minCameraSize = 0.5f;
    float maxCameraSize = 5;
    float zoomModifierSpeed = 0.0005f;
    // Camera sizes that frame the board in the free area, over the sizes of a full-screen phone view
    // (the opening view there is twice the veil's width): the closest zoom, the pinch speed and the
    // veil scale by it, so the zoom range stays the same relative to the opening view.
    float viewScale = 1;
    // The closest zoom, never farther than the opening view (a small picture's cells are big already).
    float minSize() const { return std::min(minCameraSize * viewScale, maxCameraSize); }
    engine::Ref<SliderZoom> slider;
    engine::Ref<Player> player;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<RayCastControll> rayCastControll;  // the painter (it asks this control for the gesture)
    engine::Ref<BoardModel> board;

    bool isLongClickPixel = false;
    bool isTwoTouchZooming = false;
    bool isHoldMouse = false;
    bool isClickedOnUI = false;
    bool isFireParticleSystemLongClick = false;
    bool isVibrate = false;
    float longclickTime = 0;
    float touchesPrevPosDiffence = 0;
    float touchesCurPosDiffence = 0;
    float touchesDiffenceStart = 0;
    float zoomModifier = 0;
    engine::Vector2 firstTouchPrevPos, secondTouchPrevPos;
    engine::Vector3 touch1OldPos, touch2OldPos;
    engine::Vector3 center{0, 0, -10};
    engine::Vector3 velocity;
    engine::Vector3 dragOrigin;
    std::string namePixel;
    float mapMinX = 0, mapMaxX = 0, mapMinY = 0, mapMaxY = 0;

    void setCameraSizeBySlider(float size);
    engine::Vector3 ClampCamera(engine::Vector3 targetPos) const;
    void zoomChanged();
    void setUpMapSize(float _maxCameraSize);
    void fireParticleSystemLongClick(engine::Color32 color32);
    // During a long press the device vibrates once a press, when the painting setting asks for it (the
    // painter calls it once the press has met a cell of the selected colour).
    void vibrateOnce();
    // The camera size changed (the pan limits follow), and the veil's opacity for the new size (the
    // size in phone units).
    engine::Signal<> sizeChanged;
    engine::Signal<float> zoomed;
    void fireParticleSystemLongClick(engine::Color32 color32, engine::Vector3 at);
    // A press held by another device (a gamepad's A on the board's cursor): the touch goes on while it
    // is held, and ends (saving what it painted) when it is let go. While keysPan is off the arrow keys
    // are the cursor's, not the camera's.
    void holdPress(bool held) { pressHeldElsewhere_ = held; }
    // The press held elsewhere is a long press from now on (its moves paint).
    void makeLongPress() { isLongClickPixel = true; }
    bool keysPan = true;

    // The per-frame steps, in the order update() runs them.
    void isClickOrDraging();
    void changeCameraSizeTwoTouch();
    void PanCameraOrDraw();

    // Desktop zoom: the camera size becomes newSize (limited) and the world point under screenPoint
    // stays where it is (as far as the pan limits allow).
    void zoomAroundScreenPoint(engine::Vector2 screenPoint, float newSize);
    // The camera at this size (limited) centred on position (as far as the pan limits allow), with the
    // slider and the veil following: what the hint's flight steps through.
    void showView(engine::Vector3 position, float size);

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    float cameraSize() const;
    void setCameraSize(float size);
    void clampCameraPosition();
    // Shows the camera size on the slider (its reversed mapping) without calling back.
    void showSizeOnSlider(float size);
    void clearIdleHint();
    bool pressStarted() const;
    bool pressHeld() const;
    void endTouch();
    void desktopZoomAndPan();
    void desktopPan();
    void keyboardZoomAndPan();

    bool desktopPanning_ = false;
    bool pressHeldElsewhere_ = false;
    float sliderMin_ = -1;
    engine::Vector3 desktopDragOrigin_;
    engine::Connections slider_;
};

}  // namespace hueworks
