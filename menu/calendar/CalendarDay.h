#pragma once
// The look of one day of the calendar's grid: a day offered with a picture shows the picture (its
// progress image once started) with its number in a corner, today is ringed, a finished day carries a
// tick; any other day shows its number alone.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Texture2D;
class Transform;
}  // namespace engine

namespace hueworks {

class CalendarDay : public engine::Behaviour {
public:
    struct Look {
        std::shared_ptr<engine::Texture2D> image;  // null: the number alone
        bool today = false;
        bool finished = false;
    };

    engine::Ref<engine::Image> ring;  // the cell's own image: clear, or the accent round today
    engine::Ref<engine::Image> thumb;
    engine::Ref<engine::RectTransform> number, chip;
    engine::Ref<engine::GameObject> tick;

    // A day cell of `size` design units: its face, picture, number chip and tick; the number's text (the
    // day button's label) is the child "label" the caller fills.
    static CalendarDay* decorate(engine::Transform* cell, float size);
    void show(const Look& look);
    const Look& look() const { return look_; }

private:
    Look look_;
    float size_ = 0;
};

}  // namespace hueworks
