/*
 * Keeps a copy of each cell's drawn colour and, while the cells are small on screen, shows it
 * through one or two tile layers in place of the cells' own drawing. setUp() has to come first, as
 * it sizes the arrays and makes the layers. cellChanged() then records colours and flags and
 * queues texels, and lateUpdate() decides whether to stand in, reads the veil, picks the mode,
 * switches the draw groups and composes. stale_ asks for a full rebuild, while dirty_ lists single
 * texels and is filled only while the layers are active.
 */
#include "game/look/GridTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TileLayer.h"
#include "game/board/Pixel.h"
#include "game/picture/PixelGrid.h"
#include "game/theme/BoardLook.h"

namespace hueworks {

using engine::Color32;

namespace {

constexpr float kCell = 0.1f;
constexpr Color32 kClear{0, 0, 0, 0};

// Premultiplied mean of a sprite's texels: how a shaped cell looks from far away.
Color32 meanColour(const engine::Sprite& sprite) {
    const engine::Texture2D& t = *sprite.texture;
    double r = 0, g = 0, b = 0, a = 0;
    int n = 0;
    for (int y = static_cast<int>(sprite.rect.y); y < static_cast<int>(sprite.rect.yMax()); ++y)
        for (int x = static_cast<int>(sprite.rect.x); x < static_cast<int>(sprite.rect.xMax()); ++x, ++n) {
            const Color32 c = t.getPixel(x, y);
            // Weighting by alpha keeps clear texels from darkening the mean, and dividing by a
            // below gives back a straight colour. One opaque texel with red 200 and one clear
            // texel give red 200 at alpha 128.
            r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
        }
    // A wholly clear sprite would otherwise divide by zero.
    if (n == 0 || a == 0) return kClear;
    auto byte = [](double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0l, 255l)); };
    return {byte(r / a), byte(g / a), byte(b / a), byte(a / n)};
}

// The colour a sprite renderer puts on screen over its sprite, as the renderer tints it.
Color32 drawnColour(const engine::SpriteRenderer* r, bool& shaped) {
    // Written before the first return, so a hidden or spriteless cell counts as unshaped and
    // clear.
    shaped = false;
    if (!r || !r->isActiveAndEnabled() || !r->sprite() || !r->sprite()->texture) return kClear;
    Color32 t;
    if (!r->sprite()->texture->uniform(&t)) {
        shaped = true;
        t = meanColour(*r->sprite());
    }
    const Color32 c = r->color.toBytes();
    // Channels multiply and round down: 200 tinted by 128 gives 100.
    return {static_cast<std::uint8_t>(t.r * c.r / 255), static_cast<std::uint8_t>(t.g * c.g / 255),
            static_cast<std::uint8_t>(t.b * c.b / 255), static_cast<std::uint8_t>(t.a * c.a / 255)};
}

// top drawn over bottom, as the renderer blends (exact when bottom is opaque).
Color32 over(Color32 top, Color32 bottom) {
    // Past these two returns both alphas are at least 1, so outA further down cannot be zero.
    if (top.a == 255 || bottom.a == 0) return top;
    if (top.a == 0) return bottom;
    const int a = top.a, ia = 255 - a;
    auto mix = [&](int s, int d) { return static_cast<std::uint8_t>((s * a + d * ia) / 255); };
    // With alpha 51, 200 over 100 gives (200 * 51 + 100 * 204) / 255 = 120.
    if (bottom.a == 255) return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255};
    // Two layers of alpha 128 give 128 + 63 = 191.
    const int outA = a + bottom.a * ia / 255;
    auto general = [&](int s, int d) {
        return static_cast<std::uint8_t>((s * a + d * bottom.a * ia / 255) / outA);
    };
    return {general(top.r, bottom.r), general(top.g, bottom.g), general(top.b, bottom.b),
            static_cast<std::uint8_t>(outA)};
}

}  // namespace

void GridTexture::awake() {
    // Made before the cells, so they register straight into the grid's own draw group.
    engine::RenderModule::current().setDrawGroupHidden(transform(), false);
}

// The layer is a sibling of the grid root, not a child, because the root's draw group is hidden
// while the layer shows. It starts disabled, and applyGroups() turns it on.
engine::TileLayer* GridTexture::makeLayer(const char* name, int order) {
    auto* go = engine::GameObject::create(name, transform()->parent());
    auto* layer = go->addComponent<engine::TileLayer>();
    layer->setSortingOrder(order);
    layer->setEnabled(false);
    return layer;
}

void GridTexture::setUp(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const std::size_t n = static_cast<std::size_t>(width_) * height_;
    // Texels start clear, so the cells have to report through cellChanged() or refreshAll() before
    // their colours can show here.
    base_.assign(n, kClear);
    flags_.assign(n, 0);
    shaped_ = 0;
    stale_ = true;
    if (n == 0) return;
    // Layers from an earlier call are reused, and only their grid is set again.
    if (!upper_) upper_ = makeLayer("gridTexture", Pixel::kPaintedOrder);
    if (!lower_) lower_ = makeLayer("gridTextureUnder", Pixel::kNumberShownOrder);
    // The bottom-left cell's corner: the same arithmetic as the cells' own positions.
    const engine::Vector3 corner = PixelGrid::cellPosition(width_ * height_ - 1, width_, height_);
    // Cell indices run from right to left and top to bottom, so the last one is the bottom-left
    // cell: index 5 on a 3 × 2 grid. Its position is a centre, hence the half cell taken off.
    for (auto* layer : {upper_.get(), lower_.get()})
        layer->setGrid(width_, height_, {kCell, kCell}, {corner.x - kCell / 2, corner.y - kCell / 2});
}

void GridTexture::cellChanged(const Pixel& cell) {
    const int texel = PixelGrid::enginePixelOf(cell.index(), width_, height_);
    // Drops reports that come before setUp() or from a cell outside the grid.
    if (texel < 0 || texel >= static_cast<int>(base_.size())) return;
    bool shaped = false;
    const auto* square = cell.spriteRenderer.get();
    base_[texel] = drawnColour(square, shaped);
    // The order to compare with comes from the preview veil, then the plain one, then the
    // constant. A cell has to be strictly above it to count as painted over the veil.
    const int veilOrder = veil        ? veil->sortingOrder()
                          : plainVeil ? plainVeil->sortingOrder()
                                      : BoardLook::kVeilOrder;
    const std::uint8_t flags =
        (square && square->sortingOrder() > veilOrder ? kAboveVeil : 0) | (shaped ? kShaped : 0);
    // Adds 1 when the cell becomes shaped, takes 1 off when it stops and adds 0 otherwise, so
    // wanted() can tell whether shaped cells exist without a scan. The old flags have to be read
    // before the next line replaces them.
    shaped_ += ((flags & kShaped) != 0) - ((flags_[texel] & kShaped) != 0);
    flags_[texel] = flags;
    // Nothing is queued while inactive, since switching on rebuilds every texel from base_.
    if (!active_ || stale_) return;
    dirty_.push_back(texel);
    // On a 100 × 100 grid this happens at the 2501st entry; a texel queued twice counts twice.
    if (dirty_.size() > base_.size() / 4) stale_ = true;  // cheaper to compose everything
}

void GridTexture::refreshAll() {
    engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* cell = root->getChild(i)->gameObject()->getComponent<Pixel>()) cellChanged(*cell);
    stale_ = true;
}

// cellPixels is filled in even when the answer is no, because lateUpdate() also uses it to tell
// whether grid lines show. It stays 0 without a camera or a grid.
bool GridTexture::wanted(float& cellPixels) const {
    const engine::Camera* camera = engine::Camera::main();
    cellPixels = 0;
    if (!camera || base_.empty()) return false;
    const float ppu = camera->pixelsPerUnitY();
    cellPixels = kCell * ppu;
    if (shaped_ > 0) {
        // The root of c² + d² brings in the grid's own world scale, rotated or not: at scale 2 and
        // 15 pixels per unit a cell is 3 pixels, under the limit of 4, and the layers take over.
        const engine::Transform::Affine w = transform()->worldAffine();
        return kCell * std::sqrt(w.c * w.c + w.d * w.d) * ppu < kMinShapedCellPixels;
    }
    // The cells show nothing but their colour while their numbers are too small to read.
    const engine::TextMesh* number = sampleNumber_.get();
    if (!number) return true;
    // Written as a negated >= so that a size that is not a number also counts as unreadable.
    return !(number->glyphPixels(ppu, engine::RenderModule::current().fontMetrics()) >=
             engine::DrawText::kMinReadablePixels);
}

GridTexture::Veil GridTexture::readVeil(const engine::SpriteRenderer* r) const {
    Veil v;
    v.renderer = r;
    // renderer is already set at this return, but drawn and foldable stay false, so nothing is
    // composed in.
    if (!r || !r->isActiveAndEnabled() || !r->sprite() || !r->sprite()->texture) return v;
    const engine::Sprite& sprite = *r->sprite();
    const engine::Texture2D& texture = *sprite.texture;
    const Color32 tint = r->color.toBytes();
    Color32 texel;
    if (texture.uniform(&texel)) {
        bool unusedShaped = false;
        v.tint = drawnColour(r, unusedShaped);
    } else {
        v.tint = tint;
        v.texture = &texture;
        // The revision takes part in the comparison with last frame's veil, so repainting the
        // texture in place forces a rebuild.
        v.revision = texture.revision();
    }
    v.drawn = v.tint.a > 0;
    v.order = r->sortingOrder();
    v.rect = r->bounds();
    // Composed in when it puts one colour on each whole cell of an upright grid.
    const engine::Transform::Affine g = transform()->worldAffine(), w = r->transform()->worldAffine();
    // Rotation, skew, mirroring or a flip would break the straight match between the veil's texels
    // and the grid's columns and rows.
    v.foldable = g.b == 0 && g.c == 0 && w.b == 0 && w.c == 0 && g.a > 0 && g.d > 0 && w.a > 0 && w.d > 0 &&
                 !r->flipX && !r->flipY;
    // Needs upper_, so setUp() must have made the layers; lateUpdate() checks that before calling.
    const engine::Vector2 origin = g.apply(upper_->origin().x, upper_->origin().y);
    const float cw = kCell * g.a, ch = kCell * g.d;
    int e[4];
    const float at[4] = {(v.rect.xMin() - origin.x) / cw, (v.rect.xMax() - origin.x) / cw,
                         (v.rect.yMin() - origin.y) / ch, (v.rect.yMax() - origin.y) / ch};
    // The veil's edges, counted in cells from the grid's corner, have to lie within 0.01 of a
    // whole number: 2.004 passes as 2, while 2.3 leaves the veil to draw itself.
    for (int i = 0; i < 4; ++i) {
        e[i] = static_cast<int>(std::lround(at[i]));
        v.foldable = v.foldable && std::fabs(at[i] - static_cast<float>(e[i])) < 0.01f;
    }
    if (v.texture)  // a texel per cell
        v.foldable = v.foldable && sprite.rect.width == static_cast<float>(e[1] - e[0]) &&
                     sprite.rect.height == static_cast<float>(e[3] - e[2]) &&
                     sprite.rect.x == std::floor(sprite.rect.x) && sprite.rect.y == std::floor(sprite.rect.y);
    // Ends are exclusive and cut to the grid: a veil from -2 to 12 on 10 columns covers 0 to 10.
    v.col0 = std::clamp(e[0], 0, width_), v.col1 = std::clamp(e[1], 0, width_);
    v.row0 = std::clamp(e[2], 0, height_), v.row1 = std::clamp(e[3], 0, height_);
    // Uses the uncut edge on purpose: for that same veil, with its sprite at x = 0, texelX is 2,
    // so grid column 0 reads texel 2.
    v.texelX = static_cast<int>(sprite.rect.x) - e[0];
    v.texelY = static_cast<int>(sprite.rect.y) - e[2];
    return v;
}

GridTexture::Veil GridTexture::readVeil() const {
    const Veil a = readVeil(veil.get()), b = readVeil(plainVeil.get());
    if (a.drawn && b.drawn) {  // both draw: each draws itself between the layers
        Veil both = a;
        both.foldable = false;
        return both;
    }
    return b.drawn ? b : a;
}

void GridTexture::applyGroups() {
    auto& module = engine::RenderModule::current();
    module.setDrawGroupHidden(transform(), active_);
    if (upper_) upper_->setEnabled(active_);
    if (lower_) lower_->setEnabled(active_ && mode_ == Mode::Layered);
    // The veil composed into the textures draws nothing of its own meanwhile.
    for (const auto* r : {veil.get(), plainVeil.get()}) {
        if (!r) continue;
        // Only the veil whose colours are in the textures is hidden; one that cannot be folded
        // goes on drawing between the two layers.
        const bool hide = active_ && veil_.drawn && veil_.foldable && veil_.renderer == r;
        const bool grouped = std::any_of(groupedVeils_.begin(), groupedVeils_.end(),
                                         [&](const auto& g) { return g.get() == r; });
        // A veil gets a draw group the first time it has to be hidden. From then on it stays in
        // groupedVeils_, so this loop can show it again, and onDisable() can too.
        if (!hide && !grouped) continue;
        module.setDrawGroupHidden(r->transform(), hide);
        if (!grouped) groupedVeils_.push_back(const_cast<engine::SpriteRenderer*>(r));
    }
}

void GridTexture::placeLayers() {
    const engine::Transform* root = transform();
    for (auto* layer : {upper_.get(), lower_.get()}) {
        engine::Transform* t = layer->transform();
        // Local values can be copied as they are because the layers share the root's parent, and
        // they are written only when they differ.
        if (t->localPosition() != root->localPosition()) t->setLocalPosition(root->localPosition());
        if (t->localRotation() != root->localRotation()) t->setLocalRotation(root->localRotation());
        if (t->localScale() != root->localScale()) t->setLocalScale(root->localScale());
    }
}

Color32 GridTexture::veilAt(int texel) const {
    if (!veil_.texture) return veil_.tint;
    const int col = texel % width_, row = texel / width_;
    // Valid only for covered texels, which composite() checks first; elsewhere the coordinates
    // could fall outside the sprite's part of the texture.
    const Color32 t = veil_.texture->getPixel(veil_.texelX + col, veil_.texelY + row);
    const Color32 c = veil_.tint;
    return {static_cast<std::uint8_t>(t.r * c.r / 255), static_cast<std::uint8_t>(t.g * c.g / 255),
            static_cast<std::uint8_t>(t.b * c.b / 255), static_cast<std::uint8_t>(t.a * c.a / 255)};
}

Color32 GridTexture::composite(int texel, engine::TileLayer* layer) const {
    const Color32 c = base_[texel];
    const bool above = flags_[texel] & kAboveVeil;
    const int col = texel % width_, row = texel / width_;
    const bool covered = veil_.drawn && veil_.foldable && col >= veil_.col0 && col < veil_.col1 &&
                         row >= veil_.row0 && row < veil_.row1;
    // One layer holds everything here, so the flag decides the stacking: a painted cell goes over
    // the veil, an unpainted one under it.
    if (mode_ == Mode::Single) {
        if (!covered) return c;
        const Color32 v = veilAt(texel);
        return above ? over(c, v) : over(v, c);
    }
    // Unpainted cells are clear in the upper layer so that the veil, the grid lines and the lower
    // layer show through.
    if (layer == upper_.get()) return above ? c : kClear;
    // The lower layer: the unpainted cells (under the veil when it is composed in); under an opaque
    // painted cell anything will do, so its colour keeps the layer opaque.
    if (!above) return covered ? over(veilAt(texel), c) : c;
    // A translucent painted cell is already in the upper layer; repeating it below would blend it
    // twice, so only what lies behind it goes here.
    if (c.a == 255) return c;
    return covered ? veilAt(texel) : kClear;
}

void GridTexture::recomposite() {
    // Single mode leaves the lower layer unwritten, so its tiles may be old by the time Layered
    // returns; lateUpdate() marks everything stale on a change of mode for that reason.
    const int layers = mode_ == Mode::Layered ? 2 : 1;
    engine::TileLayer* targets[2] = {upper_.get(), lower_.get()};
    if (stale_) {
        scratch_.resize(base_.size());
        for (int l = 0; l < layers; ++l) {
            for (int t = 0; t < static_cast<int>(base_.size()); ++t) scratch_[t] = composite(t, targets[l]);
            targets[l]->setTiles(scratch_);
        }
    } else {
        for (int t : dirty_)
            for (int l = 0; l < layers; ++l)
                targets[l]->setTile(t % width_, t / width_, composite(t, targets[l]));
    }
    dirty_.clear();
    stale_ = false;
}

void GridTexture::lateUpdate() {
    if (base_.empty() || !upper_ || !lower_) return;
    // One cell's number stands for the whole grid when readability is judged. The lookup is
    // repeated each frame until the first child yields one.
    if (!sampleNumber_ && transform()->childCount() > 0)
        if (auto* cell = transform()->getChild(0)->gameObject()->getComponent<Pixel>())
            sampleNumber_ = cell->numberText;
    float cellPixels = 0;
    const bool want = wanted(cellPixels);
    const Veil v = readVeil();
    // One copy while nothing is drawn between the unpainted and the painted cells: the veil composed
    // in, and no grid lines (they fade in from BoardLook::kGridFrom, as BoardGrid draws them).
    const bool lines = BoardLook::fadeIn(cellPixels, BoardLook::kGridFrom, BoardLook::kGridFull) > 0;
    // With the veil folded or absent and the lines faded out, nothing has to be drawn between the
    // cells, so one layer is enough.
    const Mode mode = (!v.drawn || v.foldable) && !lines ? Mode::Single : Mode::Layered;
    // Regrouping is for changes in what is shown or hidden, and stale_ for changes in colour. Both
    // tests compare with last frame's values, so they have to come before the assignments below,
    // which applyGroups() and composite() then read.
    const bool regroup = want != active_ || mode != mode_ || v.renderer != veil_.renderer ||
                         v.foldable != veil_.foldable || v.drawn != veil_.drawn || !groupsApplied_;
    if (!(v == veil_) || mode != mode_ || (want && !active_)) stale_ = true;
    veil_ = v;
    mode_ = mode;
    active_ = want;
    if (regroup) {
        applyGroups();
        groupsApplied_ = true;
    }
    // base_ stays current while inactive, so the queue can be thrown away.
    if (!active_) {
        dirty_.clear();
        return;
    }
    placeLayers();
    recomposite();
}

void GridTexture::onDisable() {
    // The cells and the veils draw themselves again (the groups stay: shown, they cost nothing).
    active_ = false;
    // The veils' groups are shown again along with the cells', or a folded veil would stay
    // invisible. A veil may have been destroyed since it was listed, hence the check on each
    // reference.
    auto& module = engine::RenderModule::current();
    module.setDrawGroupHidden(transform(), false);
    for (const auto& r : groupedVeils_)
        if (r) module.setDrawGroupHidden(r->transform(), false);
    if (upper_) upper_->setEnabled(false);
    if (lower_) lower_->setEnabled(false);
    // Makes the first lateUpdate() after enabling apply the groups again, even if nothing else has
    // changed.
    groupsApplied_ = false;
}

}  // namespace hueworks
