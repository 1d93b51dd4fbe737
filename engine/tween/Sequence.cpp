/*
 * Forwards timeline edits from a weak handle to the body that holds the timeline. An edit first
 * asks sequence() for the body, does nothing when that is gone or killed, and returns the handle
 * for chaining.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceBody.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<SequenceBody> body) : Tween(std::move(body)) {}

std::shared_ptr<SequenceBody> Sequence::sequence() const {
    // The cast relies on the constructor, which takes nothing but a SequenceBody; a default handle
    // gives null here.
    auto b = std::static_pointer_cast<SequenceBody>(body());
    return b && !b->killed() ? b : nullptr;
}

Sequence& Sequence::append(const Tween& tween) {
    // A handle whose tween is gone passes null, which accepts() turns away.
    if (auto s = sequence()) s->append(tween.body());
    return *this;
}
Sequence& Sequence::join(const Tween& tween) {
    if (auto s = sequence()) s->join(tween.body());
    return *this;
}
Sequence& Sequence::insert(float at, const Tween& tween) {
    if (auto s = sequence()) s->insert(at, tween.body());
    return *this;
}
Sequence& Sequence::appendInterval(float seconds) {
    if (auto s = sequence()) s->appendInterval(seconds);
    return *this;
}
Sequence& Sequence::prependInterval(float seconds) {
    if (auto s = sequence()) s->prependInterval(seconds);
    return *this;
}
Sequence& Sequence::appendCallback(std::function<void()> fn) {
    if (auto s = sequence()) s->appendCallback(std::move(fn));
    return *this;
}
Sequence& Sequence::insertCallback(float at, std::function<void()> fn) {
    if (auto s = sequence()) s->insertCallback(at, std::move(fn));
    return *this;
}

}  // namespace engine
