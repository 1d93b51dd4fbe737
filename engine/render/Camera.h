#pragma once
// An orthographic 2D camera: shows orthographicSize world units above and below its position, and
// aspect times that either side, in its viewport (the whole screen unless set; the world is drawn
// only inside it). Converts between world points and screen pixels (origin bottom-left).
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

class RenderModule;

class Camera : public Component {
public:
    ~Camera() override;
    // The enabled camera on the object named "Main Camera", else the first enabled camera; null when none.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size);
    // Width over height: the screen's unless set explicitly.
    float aspect() const;
    void setAspect(float aspect);
    void resetAspect() { aspect_ = 0; }
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    // The screen rectangle the camera draws into, in pixels; unset: the whole screen.
    Rect pixelRect() const;
    void setViewport(const Rect& pixels);
    void clearViewport() { viewport_.reset(); }
    bool hasViewport() const { return viewport_.has_value(); }

    int pixelWidth() const;
    int pixelHeight() const;
    // Screen pixels per world unit, vertically and horizontally.
    float pixelsPerUnitY() const;
    float pixelsPerUnitX() const;

    // x, y in pixels; z is the distance in front of the camera (world z minus camera z).
    Vector3 worldToScreenPoint(Vector3 world) const;
    // z of the result is the camera's z plus screen.z.
    Vector3 screenToWorldPoint(Vector3 screen) const;
    // The world rect the camera sees (what drawing is culled to).
    Rect viewRect() const;

    void describe(nlohmann::json& out) const override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float orthographicSize_ = 5;
    float aspect_ = 0;  // 0: follow the viewport
    std::optional<Rect> viewport_;
    RenderModule* owner_ = nullptr;
};

}  // namespace engine
