#include "game/theme/Theme.h"

#include "game/storage/DisplaySettings.h"

namespace hueworks {

namespace {

using engine::Color;

Theme makeDay() {
    Theme t;
    t.night = false;
    auto set = [&](UiRole r, Color c) { t.ui[static_cast<std::size_t>(r)] = c; };
    set(UiRole::Background, {0.975f, 0.955f, 0.94f, 1});
    set(UiRole::Backdrop, Color::fromBytes({237, 240, 245, 255}));
    set(UiRole::Surface, Color::white());
    set(UiRole::SurfaceSoft, {0.98f, 0.92f, 0.9f, 1});
    set(UiRole::Quiet, {0.93f, 0.92f, 0.95f, 1});
    set(UiRole::Ink, {0.22f, 0.2f, 0.28f, 1});
    set(UiRole::MutedInk, {0.47f, 0.44f, 0.52f, 1});
    set(UiRole::Accent, {0.87058824f, 0.52156866f, 0.87058824f, 1});
    set(UiRole::AccentFill, {0.66f, 0.3f, 0.68f, 1});  // white text reads at 4.5:1 or more on it
    set(UiRole::OnAccent, Color::white());
    set(UiRole::Danger, {0.8f, 0.22f, 0.3f, 1});
    set(UiRole::Dim, {0.1f, 0.08f, 0.14f, 0.55f});
    set(UiRole::Bar, {0.25f, 0.19f, 0.33f, 1});
    set(UiRole::OnBar, Color::white());
    set(UiRole::TabLabel, {0.45f, 0.45f, 0.47f, 1});
    set(UiRole::Track, {0.86f, 0.84f, 0.89f, 1});
    set(UiRole::Handle, {0.98f, 0.98f, 0.99f, 1});
    set(UiRole::Gauge, {0.84f, 0.86f, 0.9f, 1});
    // A faint preview: light greys from about 150 to 235 under the strongest veil, dark numbers on
    // them; the selected colour's cells a clean slate with white numbers.
    t.board = {{237, 240, 245, 255},
               {247, 247, 250, 255},
               {255, 255, 255, 255},
               {150, 170, 235, 255},
               {34, 34, 42, 255},
               {34, 34, 42, 255},
               {255, 255, 255, 255},
               {0.24f, 0.25f, 0.33f, 0.24f},
               0,
               205};
    return t;
}

Theme makeNight() {
    Theme t;
    t.night = true;
    auto set = [&](UiRole r, Color c) { t.ui[static_cast<std::size_t>(r)] = c; };
    set(UiRole::Background, {0.07f, 0.067f, 0.09f, 1});
    set(UiRole::Backdrop, Color::fromBytes({19, 20, 26, 255}));
    set(UiRole::Surface, {0.135f, 0.13f, 0.17f, 1});
    set(UiRole::SurfaceSoft, {0.24f, 0.17f, 0.26f, 1});
    set(UiRole::Quiet, {0.23f, 0.22f, 0.28f, 1});
    set(UiRole::Ink, {0.93f, 0.92f, 0.96f, 1});
    set(UiRole::MutedInk, {0.68f, 0.65f, 0.74f, 1});
    set(UiRole::Accent, {0.9f, 0.6f, 0.9f, 1});
    set(UiRole::AccentFill, {0.6f, 0.27f, 0.63f, 1});
    set(UiRole::OnAccent, Color::white());
    set(UiRole::Danger, {0.72f, 0.2f, 0.27f, 1});
    set(UiRole::Dim, {0, 0, 0, 0.62f});
    set(UiRole::Bar, {0.105f, 0.095f, 0.14f, 1});
    set(UiRole::OnBar, {0.86f, 0.85f, 0.9f, 1});
    set(UiRole::TabLabel, {0.66f, 0.64f, 0.7f, 1});
    set(UiRole::Track, {0.3f, 0.29f, 0.36f, 1});
    set(UiRole::Handle, {0.8f, 0.79f, 0.84f, 1});
    set(UiRole::Gauge, {0.27f, 0.28f, 0.34f, 1});
    // Its dark counterpart: greys from about 40 to 100 with light numbers; the picture's white cells
    // sink into the board instead of glaring; the selected colour's cells a light periwinkle with dark
    // numbers.
    t.board = {{19, 20, 26, 255},
               {27, 28, 36, 255},
               {44, 46, 58, 255},
               {150, 164, 236, 255},
               {232, 234, 242, 255},
               {22, 22, 30, 255},
               {30, 32, 40, 255},
               {0.75f, 0.78f, 0.9f, 0.14f},
               38,
               182};
    return t;
}

}  // namespace

const Theme& Theme::day() {
    static const Theme theme = makeDay();
    return theme;
}

const Theme& Theme::nightTheme() {
    static const Theme theme = makeNight();
    return theme;
}

const Theme& Theme::current() {
    return of(DisplaySettings::current().nightMode);
}

}  // namespace hueworks
