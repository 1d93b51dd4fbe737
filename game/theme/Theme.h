#pragma once
// The game's colours by role, for the day and the night look, in one place. Screens bind their
// graphics to roles (ThemeColor) and the board reads its own set (BoardColours); switching night mode
// re-applies them live. Colours that mean the same in both looks (a picture's own colours, a booster's
// artwork, the coloring accent) stay with the code that draws them.
#include <array>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace hueworks {

enum class UiRole : std::uint8_t {
    Background,   // behind a home screen
    Backdrop,     // behind the coloring screens (around the board)
    Surface,      // cards, panels, bars and popups
    SurfaceSoft,  // tinted discs behind icons, the selected tab's pill, a reward's halo
    Quiet,        // the face of a secondary button
    Ink,
    MutedInk,
    Accent,      // selected icons and labels, a switch that is on
    AccentFill,  // a filled accent that carries text in OnAccent
    OnAccent,
    Danger,  // a destructive button's face (text in OnAccent)
    Dim,     // over the screen behind a popup
    Bar,     // the tab bar
    OnBar,   // its icons and captions
    TabLabel,
    Track,   // a switch's track while off
    Handle,  // a switch's knob while off
    Gauge,   // the empty part of a progress bar or slider
    kCount
};

// How the board draws. The preview shows a cell's lightness as a grey from previewDarkest to
// previewLightest under the veil's opacity.
struct BoardColours {
    engine::Color32 background;  // around the board (the camera's clear colour)
    engine::Color32 panArea;     // the board's area behind the cells
    engine::Color32 unpainted;
    engine::Color32 selected;  // the unpainted cells of the selected colour (no preview on them)
    engine::Color32 numberInk;
    engine::Color32 numberOnSelected;
    engine::Color32 whiteCell;  // the picture's white cells, never painted by the player
    engine::Color gridLine;
    std::uint8_t previewDarkest, previewLightest;
};

struct Theme {
    bool night = false;
    std::array<engine::Color, static_cast<std::size_t>(UiRole::kCount)> ui{};
    BoardColours board{};

    engine::Color operator[](UiRole role) const { return ui[static_cast<std::size_t>(role)]; }

    static const Theme& day();
    static const Theme& nightTheme();
    static const Theme& of(bool night) { return night ? nightTheme() : day(); }
    // The look the display settings ask for now.
    static const Theme& current();
};

}  // namespace hueworks
