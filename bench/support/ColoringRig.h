#pragma once
// The coloring scene as a player gets it, for the benchmarks: a temp data folder holding a picture
// file of side n, the program's scenes, the home scene loaded, and the off-screen SDL software
// renderer the headless program draws with. open() goes home → grid ready, as a library tile does.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "host/sdl/OffscreenTarget.h"
#include "host/sdl/SdlServices.h"

namespace engine {
class Camera;
}

namespace hueworks {
class Player;
}

namespace bench {

class ColoringRig {
public:
    static constexpr const char* kCategory = "Bench";

    ColoringRig(int width, int height);
    ~ColoringRig();
    bool ok() const { return ok_; }

    // Writes the picture of side n (once) and opens it; returns the seconds from the open to a ready
    // grid with its palette bar.
    double open(int n);
    // Back to the home scene (the coloring scene is torn down).
    void goHome();
    // Paints every k-th colourable cell as a tap would (the bookkeeping included).
    void paintEvery(int k);

    engine::Engine& engine() { return *engine_; }
    hueworks::Player* player() const;
    engine::Camera* camera() const;
    SDL_Renderer* sdlRenderer() const { return target_->renderer(); }
    hueworks::host::SdlServices& sdl() { return sdl_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The camera framing: the whole board fits the camera's viewport; or `cells` cells across its
    // width, centred on the board. The veil follows as the zoom control makes it.
    void showWholeBoard();
    void showCellsAcross(float cells);
    void setCamera(float size, float x, float y);

    static std::string pictureName(int n) { return "1_" + std::to_string(n); }

private:
    std::string dataDir_;
    int width_, height_;
    hueworks::host::SdlServices sdl_;
    std::unique_ptr<hueworks::host::OffscreenTarget> target_;
    std::unique_ptr<engine::Engine> engine_;
    bool ok_ = false;
};

// Milliseconds since a steady-clock start.
double millisSince(std::int64_t startNanos);
std::int64_t nowNanos();

}  // namespace bench
