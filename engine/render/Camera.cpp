/*
 * Maps points between world units and screen pixels for a view centred on the camera's position.
 * Both conversions and the visible rect come from the orthographic size, the aspect and the
 * current RenderModule's screen size. Enabling registers the camera with that module, disabling or
 * destroying takes it out again, and main() searches the registered cameras.
 */
#include "engine/render/Camera.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/render/RenderModule.h"

namespace engine {

Camera::~Camera() {
    // Covers a camera destroyed while still registered; after onDisable owner_ is null, so it is
    // not removed twice.
    if (owner_) owner_->removeCamera(this);
}

Camera* Camera::main() {
    if (!Engine::hasCurrent()) return nullptr;
    auto* module = Engine::current().find<RenderModule>();
    if (!module) return nullptr;
    const auto& cams = module->cameras();
    for (Camera* c : cams)
        if (c->gameObject()->name() == "Main Camera") return c;
    return cams.empty() ? nullptr : cams.front();
}

void Camera::setOrthographicSize(float size) {
    // Written as a negation so that NaN is refused too. pixelsPerUnitY and pixelsPerUnitX divide
    // by this value.
    if (!(size > 0)) {
        Log::warning("camera '{}': orthographic size {} ignored (must be positive)", name(), size);
        return;
    }
    orthographicSize_ = size;
}

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    int h = pixelHeight();
    // With no screen height yet the answer is 1, which avoids a division by zero.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

void Camera::setAspect(float aspect) {
    if (!(aspect > 0)) {
        Log::warning("camera '{}': aspect {} ignored (must be positive)", name(), aspect);
        return;
    }
    aspect_ = aspect;
}

int Camera::pixelWidth() const { return Engine::hasCurrent() ? RenderModule::current().screenWidth() : 0; }
int Camera::pixelHeight() const { return Engine::hasCurrent() ? RenderModule::current().screenHeight() : 0; }

float Camera::pixelsPerUnitY() const { return static_cast<float>(pixelHeight()) / (2 * orthographicSize_); }
// While the aspect follows the screen this equals pixelsPerUnitY: on 800 by 600 with size 5, 800 /
// 13.33 and 600 / 10 both give 60. An explicit aspect makes the two differ.
float Camera::pixelsPerUnitX() const {
    return static_cast<float>(pixelWidth()) / (2 * orthographicSize_ * aspect());
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    Vector3 cam = transform()->position();
    return {(world.x - cam.x) * pixelsPerUnitX() + static_cast<float>(pixelWidth()) / 2,
            (world.y - cam.y) * pixelsPerUnitY() + static_cast<float>(pixelHeight()) / 2, world.z - cam.z};
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    Vector3 cam = transform()->position();
    float ppuX = pixelsPerUnitX(), ppuY = pixelsPerUnitY();
    if (!(ppuX > 0) || !(ppuY > 0)) return {cam.x, cam.y, cam.z + screen.z};  // no screen yet
    return {(screen.x - static_cast<float>(pixelWidth()) / 2) / ppuX + cam.x,
            (screen.y - static_cast<float>(pixelHeight()) / 2) / ppuY + cam.y, cam.z + screen.z};
}

Rect Camera::viewRect() const {
    Vector3 cam = transform()->position();
    float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    return {cam.x - halfW, cam.y - halfH, 2 * halfW, 2 * halfH};
}

void Camera::describe(nlohmann::json& out) const {
    out["orthographicSize"] = orthographicSize_;
    out["aspect"] = aspect();
}

void Camera::onEnable() {
    owner_ = &RenderModule::current();
    owner_->addCamera(this);
}

void Camera::onDisable() {
    if (owner_) owner_->removeCamera(this);
    owner_ = nullptr;
}

}  // namespace engine
