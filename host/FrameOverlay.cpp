/*
 * Averages the frame times handed to it and draws them as a text panel through a render source.
 * Each call to frame adds to running sums, which become the published means once the window is
 * full. The source stays registered for the object's whole life but draws only while the overlay
 * is visible.
 */
#include "host/FrameOverlay.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderModule.h"

namespace hueworks::host {

namespace {
// Over the UI and its popups.
constexpr int kOverlayOrder = 1 << 30;
}  // namespace

FrameOverlay::FrameOverlay(engine::Engine& engine) : engine_(engine) {
    // The callback captures this, so the destructor has to remove the source before the object is
    // gone.
    sourceId_ = engine_.get<engine::RenderModule>().addSource(kOverlayOrder, [this](engine::DrawList& out) {
        if (visible_) draw(out);
    });
}

FrameOverlay::~FrameOverlay() {
    if (auto* render = engine_.find<engine::RenderModule>()) render->removeSource(sourceId_);
}

void FrameOverlay::frame(double logic, double list, double draw, double interval) {
    if (engine_.input().getKeyDown("F3")) visible_ = !visible_;
    sumLogic_ += logic, sumList_ += list, sumDraw_ += draw, elapsed_ += interval;
    ++frames_;
    if (elapsed_ < kAverageSeconds) return;
    // 30 frames in 0.5 seconds publish 60 fps; the early return and the increment above keep both
    // divisors over zero.
    fps_ = frames_ / elapsed_;
    logic_ = sumLogic_ / frames_, list_ = sumList_ / frames_, draw_ = sumDraw_ / frames_;
    sumLogic_ = sumList_ = sumDraw_ = elapsed_ = 0;
    frames_ = 0;
}

std::string FrameOverlay::text() const {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%.0f fps  %.1f ms\nlogic %.2f  list %.2f  draw %.2f ms", fps_,
                  fps_ > 0 ? 1000 / fps_ : 0.0, logic_ * 1000, list_ * 1000, draw_ * 1000);
    return buffer;
}

void FrameOverlay::draw(engine::DrawList& out) const {
    // Sizes are set for a short side of 540 pixels and grow but never shrink: 1080x1920 gives
    // scale 2 and a 600x116 panel.
    const float scale =
        std::max(1.f, static_cast<float>(std::min(out.screenWidth, out.screenHeight)) / 540.f);
    const float w = 300 * scale, h = 58 * scale, margin = 8 * scale;
    const engine::Rect panel{margin, static_cast<float>(out.screenHeight) - margin - h, w, h};
    out.add(engine::DrawQuad::fromRect(panel, engine::Color(0.05f, 0.06f, 0.1f, 0.72f)));
    engine::DrawText t;
    t.text = text();
    t.fontSize = 17 * scale;
    t.color = engine::Color(0.6f, 1.f, 0.65f, 1);
    t.box = {panel.x + 10 * scale, panel.y, panel.width - 20 * scale, panel.height};
    t.alignment = engine::TextAnchor::MiddleLeft;
    out.add(std::move(t));
}

}  // namespace hueworks::host
