#pragma once
// The frame-time overlay, switched with F3: frames per second and the parts of a frame (logic, draw
// list, draw) in the top-left corner over everything, averaged over half a second so it can be read.
// For players' reports and our own checks; the host times the parts and hands them over each frame.
#include <string>

namespace engine {
class DrawList;
class Engine;
}  // namespace engine

namespace hueworks::host {

class FrameOverlay {
public:
    static constexpr double kAverageSeconds = 0.5;

    explicit FrameOverlay(engine::Engine& engine);
    ~FrameOverlay();
    FrameOverlay(const FrameOverlay&) = delete;
    FrameOverlay& operator=(const FrameOverlay&) = delete;

    // One frame: its logic and the last render's list and draw times, and the real time since the
    // previous frame began (seconds). F3 pressed this frame shows or hides the overlay.
    void frame(double logic, double list, double draw, double interval);
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // What it shows: the last half second's means.
    std::string text() const;

private:
    void draw(engine::DrawList& out) const;

    engine::Engine& engine_;
    int sourceId_ = 0;
    bool visible_ = false;
    // The window being averaged, and the last published means.
    double sumLogic_ = 0, sumList_ = 0, sumDraw_ = 0, elapsed_ = 0;
    int frames_ = 0;
    double fps_ = 0, logic_ = 0, list_ = 0, draw_ = 0;
};

}  // namespace hueworks::host
