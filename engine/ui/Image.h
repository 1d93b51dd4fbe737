#pragma once
// A sprite (or, without one, a flat colour) drawn over the rectangle. A filled image shows only the
// fillAmount share of itself, horizontally or vertically from an origin; preserveAspect fits the
// sprite inside the rectangle without stretching it.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    ImageType type() const { return type_; }
    void setType(ImageType t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    // 0: from the left (or bottom), 1: from the right (or top).
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin == 0 ? 0 : 1; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }
    // Sizes the rectangle to the sprite's pixel size.
    void setNativeSize();

    // The local rectangle actually covered and the matching part of the sprite (normalised uv).
    void drawnArea(Rect& local, Rect& uv) const;

    void populate(DrawList& out, const std::optional<Rect>& clip) const override;
    void describe(nlohmann::json& out) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace engine
