/*
 * Draws a sprite or flat colour as a single quad. drawnArea works in local space: it starts from
 * the full rectangle, narrows it to the sprite's aspect if asked, then cuts it to the fill share.
 * populate turns the result into screen corners and queues it with the tinted colour and the mask.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::setFillAmount(float amount) {
    // NaN and both infinities become 0, so they draw nothing when the image is filled.
    fillAmount_ = std::isfinite(amount) ? Mathf::clamp01(amount) : 0.f;
}

void Image::setNativeSize() {
    if (!sprite_) return;
    if (RectTransform* rt = rectTransform()) {
        // Both anchors are brought to one point first, since sizeDelta equals the size only when
        // the anchors coincide.
        rt->setAnchors(rt->anchorMin(), rt->anchorMin());
        rt->setSizeDelta(sprite_->rect.size());
    }
}

void Image::drawnArea(Rect& r, Rect& uv) const {
    RectTransform* rt = rectTransform();
    r = rt ? rt->rect() : Rect{};
    uv = {0, 0, 1, 1};
    if (sprite_ && sprite_->texture && sprite_->texture->width() > 0 && sprite_->texture->height() > 0) {
        float tw = static_cast<float>(sprite_->texture->width()),
              th = static_cast<float>(sprite_->texture->height());
        const Rect& s = sprite_->rect;
        // A 64x32 sprite at (64, 0) in a 256x128 texture gives the uv rectangle (0.25, 0, 0.25,
        // 0.25).
        uv = {s.x / tw, s.y / th, s.width / tw, s.height / th};
        if (preserveAspect_ && s.width > 0 && s.height > 0 && r.width > 0 && r.height > 0) {
            float spriteRatio = s.width / s.height, rectRatio = r.width / r.height;
            Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
            // A square sprite in a 200x100 rectangle is drawn 100 wide; with pivot.x at 0.5 half
            // of the spare 100 goes on the left.
            if (rectRatio > spriteRatio) {
                float w = r.height * spriteRatio;
                r.x += (r.width - w) * pivot.x;
                r.width = w;
            } else {
                float h = r.width / spriteRatio;
                r.y += (r.height - h) * pivot.y;
                r.height = h;
            }
        }
    }
    if (type_ != ImageType::Filled) return;
    const float f = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal) {
        // The origin shifts before the width shrinks, as it needs the full width: 200 wide at 0.25
        // moves x by 150 and leaves 50. The uv is cut by the same share, so the sprite is cropped
        // and not squashed.
        if (fillOrigin_ == 1) r.x += r.width * (1 - f), uv.x += uv.width * (1 - f);
        r.width *= f;
        uv.width *= f;
    } else {
        if (fillOrigin_ == 1) r.y += r.height * (1 - f), uv.y += uv.height * (1 - f);
        r.height *= f;
        uv.height *= f;
    }
}

void Image::populate(DrawList& out, const std::optional<Rect>& clip) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r, uv;
    drawnArea(r, uv);
    if (r.width <= 0 || r.height <= 0) return;
    DrawQuad q;
    auto corner = [&](float x, float y) {
        // Each corner is transformed on its own, so rotation and scale reach the quad.
        Vector3 p = rt->transformPoint({x, y, 0});
        return Vector2{p.x, p.y};
    };
    q.corners = {corner(r.xMin(), r.yMin()), corner(r.xMax(), r.yMin()), corner(r.xMax(), r.yMax()),
                 corner(r.xMin(), r.yMax())};
    if (sprite_) q.texture = sprite_->texture;
    q.uv = uv;
    q.color = drawColor();
    q.clip = clip;
    out.add(std::move(q));
}

void Image::describe(nlohmann::json& out) const {
    Graphic::describe(out);
    out["sprite"] = sprite_ != nullptr;
    if (type_ == ImageType::Filled) out["fillAmount"] = fillAmount_;
}

}  // namespace engine
