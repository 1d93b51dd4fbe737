#pragma once
// The home screens' frame in design units: the phone design their sizes are taken from (1080 x 1920),
// the root canvas they are laid out on, portrait or landscape, and where the tab bar goes: under the
// screens in portrait, a rail down their left side in landscape. Parts that place themselves
// implement FramedLayout and are laid out again whenever the window changes size.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {
class Canvas;
class Component;
}  // namespace engine

namespace hueworks {

struct MenuFrame {
    // The phone design: what W and H of the home layouts mean, in design units.
    static constexpr float kW = 1080;
    static constexpr float kH = 1920;
    static constexpr float kFooter = kH / 10;  // the portrait tab bar's height
    static constexpr float kRail = 250;        // the landscape tab rail's width

    engine::Vector2 canvas{kW, kH};
    bool landscape = false;

    // One home screen: the canvas less the tab bar (portrait) or the rail (landscape).
    engine::Vector2 screen() const;
    static MenuFrame forCanvas(engine::Vector2 size);
    // The frame of the root canvas above the component (the phone design when there is none).
    static MenuFrame of(const engine::Component& component);
};

// A part of a home screen that places itself against the frame: on start, and again on every resize.
class FramedLayout {
public:
    virtual ~FramedLayout() = default;
    virtual void layOut(const MenuFrame& frame) = 0;
};

// On a home screen's rect: spans the frame's screen area, beside the tab bar or the rail.
class ScreenArea : public engine::Component, public FramedLayout {
public:
    void layOut(const MenuFrame& frame) override;
};

// Lays out every FramedLayout under the root canvas (hidden ones too) now and on every size change,
// parents before children.
void relayOutOnResize(engine::Canvas* root);

}  // namespace hueworks
