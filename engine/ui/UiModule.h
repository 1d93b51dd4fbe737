#pragma once
// The UI's frame work: keeps the enabled canvases, fits root canvases to the screen, applies pending
// layouts, and lists what the canvases show (graphics in draw order with their mask rectangles), which
// both the draw source and the event system's raycasts read.
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class Component;
class DrawList;
class GameObject;
class Graphic;
class LayoutGroup;
class Mask;
class RectMask;

struct UiVisible {
    Graphic* graphic;
    std::optional<Rect> clip;  // inside every mask above it
};

class UiModule : public EngineModule {
public:
    UiModule();
    ~UiModule() override;

    void addCanvas(Canvas* canvas);
    void removeCanvas(Canvas* canvas);
    // Enabled canvases that draw on their own, in drawing order (back to front): by sorting order,
    // equal ones in hierarchy order.
    std::vector<Canvas*> sortingRoots() const;

    void addLayout(LayoutGroup* group);
    void removeLayout(LayoutGroup* group);
    // The UI parts of an object, so the per-frame walk needs no type tests (registered at awake,
    // dropped at destruction).
    void attach(Graphic* g);
    void attach(Canvas* c);
    void attach(Mask* m);
    void attach(RectMask* m);
    void detach(const Component* part);

    void markLayoutDirty(LayoutGroup* group);
    // Applies every pending layout, parents before children.
    void flushLayouts();

    // Every shown graphic, back to front (the last one is on top).
    void collect(std::vector<UiVisible>& out) const;
    void draw(DrawList& out);

    void onFrame(FramePhase phase) override;

private:
    void visit(GameObject* go, const GameObject* root, std::optional<Rect> clip,
               std::vector<UiVisible>& out) const;

    struct Parts {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        Mask* mask = nullptr;
        RectMask* rectMask = nullptr;
    };
    Parts& partsOf(const Component* c);

    std::unordered_map<const GameObject*, Parts> parts_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<LayoutGroup>> layouts_;  // enabled ones, polled for shown and hidden children
    std::vector<Ref<LayoutGroup>> dirtyLayouts_;
    int sourceId_ = 0;
    std::vector<UiVisible> scratch_;
};

}  // namespace engine
