#pragma once
// Builds each frame's DrawList: the world drawables through the main camera (by sorting order, then
// creation; each culls itself to the camera), then every registered source (UI canvases) in order. Owns the
// renderer the host draws with and the font metrics layouts measure with.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/render/DrawGroup.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class Transform;
class WorldDrawable;

class RenderModule : public EngineModule {
public:
    RenderModule();
    ~RenderModule() override;
    // The current engine's module (created on first use).
    static RenderModule& current();

    // A source adds its items after the world, lower order first (ties: the earlier added). Returns its id.
    int addSource(int order, std::function<void(DrawList&)> source);
    void removeSource(int id);

    // Clears out and fills it with this frame's items.
    void buildFrame(DrawList& out);
    // The same with the world alone (what the main camera sees), without the sources.
    void buildWorldFrame(DrawList& out);
    // Builds the frame into lastFrame() and hands it to the renderer (the host calls this after step()).
    void render();
    const DrawList& lastFrame() const { return frame_; }
    // How long the last render() took to build its list and to draw it, in seconds.
    struct RenderTimes {
        double list = 0, draw = 0;
    };
    const RenderTimes& lastRenderTimes() const { return times_; }

    // Screen size in pixels (the camera's aspect and pixel scale follow it). It mirrors engine::Screen:
    // setting it here sets the Screen too, and a size set on the Screen is taken up at the next frame.
    void setScreenSize(int width, int height);
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

    FontMetrics& fontMetrics() { return *fonts_; }
    void setFontMetrics(std::unique_ptr<FontMetrics> metrics);
    Renderer& renderer() { return *renderer_; }
    void setRenderer(std::unique_ptr<Renderer> renderer);

    // Registration (used by WorldDrawable and Camera while they are enabled).
    void addDrawable(WorldDrawable* drawable);
    void removeDrawable(WorldDrawable* drawable);
    void refileDrawable(WorldDrawable* drawable);
    // Off: every frame visits every drawable (the reference the spatial index is checked against).
    void setSpatialCulling(bool on) { spatialCulling_ = on; }
    void drawableBoundsChanged(WorldDrawable* drawable);
    std::size_t drawableCount() const;

    // The drawables at or below root form a group of their own (made on first use) that frames skip
    // while it is hidden, at no cost per drawable; a drawable's group is settled when it registers
    // and when its object changes parent. Removing the group files its drawables back.
    void setDrawGroupHidden(Transform* root, bool hidden);
    bool drawGroupHidden(const Transform* root) const;
    void removeDrawGroup(const Transform* root);
    void addCamera(Camera* camera);
    void removeCamera(Camera* camera);
    // Enabled cameras in creation order.
    const std::vector<Camera*>& cameras() const { return cameras_; }

    void onFrame(FramePhase phase) override;

private:
    struct Source {
        int id;
        int order;
        std::function<void(DrawList&)> fn;
    };
    void syncScreen();
    void buildWorld(DrawList& out, const Camera& camera);
    void drawWorld(DrawList& out, const Camera& camera);
    // One group's drawables near the view, in drawing order.
    void gather(DrawGroup& group, const Rect& view, std::vector<WorldDrawable*>& out);
    DrawGroup& groupFor(const WorldDrawable* drawable);
    DrawGroup* findGroup(const Transform* root) const;
    void dropDeadGroups();

    std::vector<Source> sources_;
    int nextSourceId_ = 1;
    std::vector<std::unique_ptr<DrawGroup>> groups_;  // [0]: the module's own
    std::vector<std::vector<WorldDrawable*>> runs_;   // this frame's drawables near the view, per shown group
    struct Keyed {
        int order;
        std::uint64_t creation;
        WorldDrawable* drawable;
    };
    std::vector<Keyed> keyed_;
    bool spatialCulling_ = true;
    std::vector<Camera*> cameras_;
    DrawList frame_;
    RenderTimes times_;
    int width_ = 1080;
    int height_ = 1920;
    std::unique_ptr<FontMetrics> fonts_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
