#pragma once
// A timeline of nested tweens and callbacks. Each nested tween is applied only when its own position
// changes, forward in start order and backward in reverse order, so tweens of the same property hand
// over cleanly and a rewind puts back the earliest start value.
#include <memory>
#include <vector>

#include "engine/tween/TweenBody.h"

namespace engine {

class SequenceBody : public TweenBody {
public:
    SequenceBody() { ease = Ease::Linear; }

    void append(std::shared_ptr<TweenBody> tween);
    void join(std::shared_ptr<TweenBody> tween);  // starts with the previously added tween
    void insert(float at, std::shared_ptr<TweenBody> tween);
    void appendInterval(float seconds);
    void prependInterval(float seconds);
    void appendCallback(std::function<void()> fn);
    void insertCallback(float at, std::function<void()> fn);
    float length() const { return length_; }
    void refreshDuration() override { duration = length_; }

protected:
    void apply(float eased, float raw, int loop) override;
    void resetToStart() override;

private:
    struct Item {
        std::shared_ptr<TweenBody> tween;  // null: a callback
        std::function<void()> callback;
        float start = 0;
        float applied = -1;  // the nested tween's position last applied; -1: not reached
    };
    bool accepts(const std::shared_ptr<TweenBody>& tween);
    void add(Item item);
    void moveTo(float to);
    void step(Item& item, float to, bool forward);

    std::vector<Item> items_;  // sorted by start, stable
    float length_ = 0;
    float lastStart_ = 0;
    float position_ = -1;  // -1: before the first application
    int loopSeen_ = 0;
};

}  // namespace engine
