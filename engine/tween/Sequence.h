#pragma once
// A handle to a sequence: tweens and callbacks laid out on one timeline. Content is added before the
// sequence first runs; a nested tween is driven by the sequence only.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceBody;

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceBody> body);

    Sequence& append(const Tween& tween);
    // Starts together with the tween added last.
    Sequence& join(const Tween& tween);
    Sequence& insert(float at, const Tween& tween);
    Sequence& appendInterval(float seconds);
    Sequence& prependInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(float at, std::function<void()> fn);

private:
    std::shared_ptr<SequenceBody> sequence() const;
};

}  // namespace engine
