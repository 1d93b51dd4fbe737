/*
 * Plays one reusable tween sequence that grows and fades a message in, holds it, then shrinks and
 * fades it out. Showing sets the words and the starting look, then restarts the sequence. Hiding
 * rewinds and pauses it, ready for the next showing.
 */
#include "game/palette/Congratulation_UIAnouncement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace hueworks {

void Congratulation_UIAnouncement::start() {
    build();
}

void Congratulation_UIAnouncement::build() {
    // Both start and Show call this, and the first call builds; without the transform built_ stays
    // false, so a later call can try again.
    if (built_ || !Congratulation_Text) return;
    built_ = true;
    engine::Transform* t = Congratulation_Text.get();
    _sequence = engine::Tweens::sequence();
    _sequence.setAutoKill(false);
    _sequence.append(engine::Tweens::scale(t, 1.f, _scaleInDuration).setEase(_scaleInEase));
    if (text) _sequence.join(engine::Tweens::fade(text.get(), 1.f, _fadeInDuration));
    _sequence.appendInterval(_scaleOutDelay);
    const float shrinkAt = _scaleInDuration + _scaleOutDelay;
    _sequence.append(engine::Tweens::scale(t, _scaleOutEndValue, _scaleOutDuration).setEase(_scaleOutEase));
    // Timed so fade and shrink end together: by default the shrink starts at 0.35 + 0.9 = 1.25,
    // the fade at 1.25 + 0.3 - 0.2 = 1.35, and both end at 1.55.
    if (text)
        _sequence.insert(shrinkAt + _scaleOutDuration - _fadeOutDuration,
                         engine::Tweens::fade(text.get(), 0.f, _fadeOutDuration));
    // The text is flat on the screen: there is no camera direction to follow in 2D.
    _sequence.pause();
}

void Congratulation_UIAnouncement::Show(const std::string& progress) {
    if (!text) return;
    text->setText("You have complete " + progress + "% of the picture!");
    build();
    SetEnabled(true);
    // The tweens name only end values, so the small scale and zero alpha must be set before the
    // restart.
    if (Congratulation_Text) Congratulation_Text->setLocalScale({_scaleInStartValue, _scaleInStartValue, 1});
    text->setColor(text->color().withAlpha(0));
    _sequence.restart();
    _sequence.play();
}

void Congratulation_UIAnouncement::SetEnabled(bool enabled) {
    if (Congratulation_Text) Congratulation_Text->gameObject()->setActive(enabled);
    if (!enabled) {
        _sequence.rewind();
        _sequence.pause();
    }
}

void Congratulation_UIAnouncement::destroySequence() {
    _sequence.kill();
}

bool Congratulation_UIAnouncement::playing() const {
    return _sequence.isPlaying();
}

}  // namespace hueworks
