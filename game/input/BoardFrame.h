#pragma once
// On "Main Camera": frames the board in the free rectangle the coloring screen's widgets leave. While
// playing the camera's viewport is that rectangle (the world is drawn only there); once the playing
// screen is hidden (the finish, the end screen) it is the end screen's picture area, stretched below
// it so that the picture, moved up by two fifths-ish of the camera size as the finish does, sits in it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace hueworks {

class BoardFrame : public engine::Behaviour {
public:
    // Of the area's width or height the board takes at the opening zoom.
    static constexpr float kFill = 0.92f;
    // The finish moves the picture up to 2 × camera size / 5.8: its centre then sits this share of the
    // viewport's height above the viewport's centre.
    static constexpr float kEndLift = 1 / 5.8f;

    engine::Ref<engine::RectTransform> playArea;  // free while playing
    engine::Ref<engine::RectTransform> endArea;   // where the finished picture shows
    engine::Ref<engine::GameObject> playScreen;   // the playing screen: shown while playing

    // The camera's viewport for the current state, in screen pixels; false when the scene has none.
    bool viewport(engine::Rect& out) const;
    // Points the camera at it now.
    void apply();
    // The camera size that frames a board this many world units across in the current state.
    float openingSize(engine::Vector2 board) const;

protected:
    void awake() override;
    void update() override { apply(); }

private:
    bool playing() const;
    engine::Ref<engine::Camera> camera_;
};

}  // namespace hueworks
