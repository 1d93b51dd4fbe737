#pragma once
// While the cells are too small on screen to show their numbers, the grid is drawn as textures of a
// texel per cell and the cells' own drawing is skipped: they keep their colliders, components, state
// and place in the scene. The unpainted cells are one layer under the veil and the grid lines, the
// painted ones another above them; a veil of a colour per whole cell is composed into the lower layer
// and its own drawing hidden, and while no grid lines show the two are one opaque copy. Sits on the
// grid root; the cells report every change of their look (Pixel does).
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "game/board/Pixel.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
class Texture2D;
class TileLayer;
}  // namespace engine

namespace hueworks {

class Pixel;

class GridTexture : public engine::Behaviour, public CellView {
public:
    // Cells drawn with a shaped sprite keep their own drawing down to this many pixels across.
    static constexpr float kMinShapedCellPixels = 4;

    // The veils over the unpainted cells: the picture's preview, and the plain one it stands in for
    // (whichever draws is composed in where it can be).
    engine::Ref<engine::SpriteRenderer> veil;
    engine::Ref<engine::SpriteRenderer> plainVeil;

    // A width × height grid of 0.1-unit cells, laid out as the importer lays them out.
    void setUp(int width, int height);
    void prepare(int width, int height) override { setUp(width, height); }
    // The cell's look changed (tint, painted order, sprite).
    void cellChanged(const Pixel& cell) override;
    // Every cell's look is read again.
    void refreshAll();
    // The textures stand in for the cells this frame.
    bool active() const { return active_; }

protected:
    void awake() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    // What the veil puts over each cell, when it can be told per cell.
    struct Veil {
        const engine::SpriteRenderer* renderer = nullptr;
        bool drawn = false, foldable = false;
        int order = 0;
        engine::Color32 tint;
        const engine::Texture2D* texture = nullptr;  // a texel per covered cell; null: one colour
        std::uint64_t revision = 0;
        engine::Rect rect;
        int col0 = 0, col1 = 0, row0 = 0, row1 = 0, texelX = 0, texelY = 0;  // covered cells, first texel
        bool operator==(const Veil&) const = default;
    };
    enum Flags : std::uint8_t { kAboveVeil = 1, kShaped = 2 };
    enum class Mode { Single, Layered };

    bool wanted(float& cellPixels) const;
    Veil readVeil() const;
    Veil readVeil(const engine::SpriteRenderer* r) const;
    bool folded() const { return veil_.foldable; }
    void applyGroups();
    void placeLayers();
    void recomposite();
    engine::Color32 veilAt(int texel) const;
    engine::Color32 composite(int texel, engine::TileLayer* layer) const;
    engine::TileLayer* makeLayer(const char* name, int order);

    int width_ = 0, height_ = 0;
    std::vector<engine::Color32> base_;  // each cell's colour as drawn, by texel (rows bottom to top)
    std::vector<std::uint8_t> flags_;    // by texel
    std::vector<int> dirty_;             // texels to compose again
    std::vector<engine::Color32> scratch_;
    bool stale_ = true;  // every texel
    bool active_ = false;
    bool groupsApplied_ = false;
    int shaped_ = 0;
    Mode mode_ = Mode::Single;
    Veil veil_;
    std::vector<engine::Ref<engine::SpriteRenderer>> groupedVeils_;  // veils given a draw group of their own
    engine::Ref<engine::TileLayer> lower_,
        upper_;  // under and over the veil and grid lines; upper alone in Single
    engine::Ref<engine::TextMesh> sampleNumber_;
};

}  // namespace hueworks
