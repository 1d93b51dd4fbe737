/*
 * Maps between world units and screen pixels for an orthographic view, and keeps the camera
 * registered with the render module while it is enabled. The scale comes from the orthographic
 * size, the aspect and the pixel rectangle; both point conversions share it, so they undo each
 * other once there is a screen.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/RenderModule.h"

namespace engine {

Camera::~Camera() {
    // Still set only when the camera is destroyed without onDisable having run, so the module is
    // not left with a dangling pointer.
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
    // Written as a negated comparison so that NaN is refused too.
    if (!(size > 0)) {
        Log::warning("camera '{}': orthographic size {} ignored (must be positive)", name(), size);
        return;
    }
    orthographicSize_ = size;
}

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    const Rect r = pixelRect();
    // With no height yet, 1 avoids a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

void Camera::setAspect(float aspect) {
    if (!(aspect > 0)) {
        Log::warning("camera '{}': aspect {} ignored (must be positive)", name(), aspect);
        return;
    }
    aspect_ = aspect;
}

Rect Camera::pixelRect() const {
    if (viewport_) return *viewport_;
    if (!Engine::hasCurrent()) return {};
    const RenderModule& render = RenderModule::current();
    return {0, 0, static_cast<float>(render.screenWidth()), static_cast<float>(render.screenHeight())};
}

void Camera::setViewport(const Rect& pixels) {
    if (!(pixels.width >= 1) || !(pixels.height >= 1)) {
        Log::warning("camera '{}': viewport {}x{} ignored (must be at least a pixel)", name(), pixels.width,
                     pixels.height);
        return;
    }
    viewport_ = pixels;
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::pixelsPerUnitY() const {
    return pixelRect().height / (2 * orthographicSize_);
}
float Camera::pixelsPerUnitX() const {
    // Equals the vertical scale while the aspect follows the viewport. Set explicitly, it
    // stretches: size 5 and aspect 1 on 1920x1080 give 192 pixels per unit across and 108 up.
    return pixelRect().width / (2 * orthographicSize_ * aspect());
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    Vector3 cam = transform()->position();
    const Vector2 centre = pixelRect().center();
    // With size 5 on a 1920x1080 screen, a point one unit right of the camera lands at x = 960 +
    // 108 = 1068, y = 540.
    return {(world.x - cam.x) * pixelsPerUnitX() + centre.x, (world.y - cam.y) * pixelsPerUnitY() + centre.y,
            world.z - cam.z};
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    Vector3 cam = transform()->position();
    float ppuX = pixelsPerUnitX(), ppuY = pixelsPerUnitY();
    if (!(ppuX > 0) || !(ppuY > 0)) return {cam.x, cam.y, cam.z + screen.z};  // no screen yet
    const Vector2 centre = pixelRect().center();
    return {(screen.x - centre.x) / ppuX + cam.x, (screen.y - centre.y) / ppuY + cam.y, cam.z + screen.z};
}

Rect Camera::viewRect() const {
    Vector3 cam = transform()->position();
    float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    return {cam.x - halfW, cam.y - halfH, 2 * halfW, 2 * halfH};
}

void Camera::describe(nlohmann::json& out) const {
    out["orthographicSize"] = orthographicSize_;
    out["aspect"] = aspect();
    const Rect r = pixelRect();
    out["pixelRect"] = {r.x, r.y, r.width, r.height};
}

void Camera::onEnable() {
    owner_ = &RenderModule::current();
    owner_->addCamera(this);
}

void Camera::onDisable() {
    if (owner_) owner_->removeCamera(this);
    // Cleared so the destructor does not remove the camera a second time.
    owner_ = nullptr;
}

}  // namespace engine
