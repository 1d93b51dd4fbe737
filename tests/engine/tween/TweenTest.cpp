/*
 * Steps tweens and sequences through exact frames and compares the animated values with ones
 * worked out by hand. A tween is made through Tweens, shaped by chained setters and then moved on
 * by engine frames; the handle that comes back can kill it and tell whether it is still active.
 * The tests go from the easing curves to single tweens, loops and delays, then to sequences,
 * frozen time and the rules for what ends a tween. Callback counters tell completing from being
 * killed.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Anything with a colour can be faded; this stands in for an image or a sprite renderer.
class Tinted : public Component {
public:
    Color color() const { return color_; }
    // Tweens::fade and Tweens::color work on this getter and setter pair, while fade also takes a
    // SpriteRenderer, whose colour is a public field.
    void setColor(Color c) { color_ = c; }

private:
    Color color_{0.2f, 0.4f, 0.6f, 1.f};
};

// An easing curve and the value it must have at time 0.5.
struct EaseCase {
    Ease ease;
    float half;
};

class Tweening : public testing_support::EngineTest {
protected:
    Transform* make(const char* name = "T") { return GameObject::create(name)->transform(); }
    // Quarter-second frames keep every clock reading exact.
    void seconds(float s) { frames(static_cast<int>(std::lround(s / 0.25f)), 0.25); }
};

TEST(Easing, EveryFamilyStartsAtZeroEndsAtOneAndPassesItsHalfwayValue) {
    // An out curve is its in curve turned round, 1 - in(1 - t), so the two halfway values add up
    // to 1, as 0.25 and 0.75 do for the quads. The in-out curves pass through 0.5.
    const std::vector<EaseCase> cases = {
        {Ease::Linear, 0.5f},       {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},   {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},    {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Easing::name(c.ease)));
        EXPECT_FLOAT_EQ(Easing::evaluate(c.ease, 0.f), 0.f);
        EXPECT_NEAR(Easing::evaluate(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_FLOAT_EQ(Easing::evaluate(c.ease, 1.f), 1.f);
        // A curve's name has to parse back to the same curve.
        EXPECT_EQ(Easing::parse(Easing::name(c.ease)), c.ease);
    }
    // In-out back dips below zero early on and overshoots one late (the settings switch's curve).
    EXPECT_LT(Easing::evaluate(Ease::InOutBack, 0.1f), 0.f);
    EXPECT_GT(Easing::evaluate(Ease::InOutBack, 0.9f), 1.f);
    EXPECT_FALSE(Easing::parse("Wobbly").has_value());
}

TEST_F(Tweening, MoveRunsOnTheDefaultEaseAndLandsExactlyOnTheEnd) {
    Transform* t = make();
    int completions = 0;
    Tween tw = Tweens::moveX(t, 100, 1.f).onComplete([&] { ++completions; });
    seconds(0.5f);
    EXPECT_FLOAT_EQ(t->position().x, 75.f);  // out-quad at one half
    EXPECT_TRUE(tw.isPlaying());
    // 1.25 s in total, past the 1 s length: the value has to stop at 100 and not run beyond it.
    seconds(0.75f);
    EXPECT_FLOAT_EQ(t->position().x, 100.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tw.active());
    // A finished tween leaves the module by itself unless auto-kill is turned off.
    EXPECT_EQ(Tweens::module().activeCount(), 0u);
}

TEST_F(Tweening, YoyoLoopsGoThereAndBackCountingEachStep) {
    Transform* t = make();
    int steps = 0, completions = 0;
    Tweens::localMoveX(t, 100, 1.f)
        .setEase(Ease::Linear)
        .setLoops(2, LoopType::Yoyo)
        .onStepComplete([&] { ++steps; })
        .onComplete([&] { ++completions; });
    seconds(0.5f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 50.f);
    // 1.75 s in total is 0.75 of the way back: 100 - 75 = 25.
    seconds(1.25f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 25.f);  // on the way back
    EXPECT_EQ(steps, 1);
    seconds(0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.f);
    // There and back count as a step each, while onComplete waits for the last loop.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, EndlessRestartLoopsStartOverFromTheCapturedStart) {
    Transform* t = make();
    t->setLocalPosition({10, 0, 0});
    Tween tw = Tweens::localMoveX(t, 20, 1.f).setEase(Ease::Linear).setLoops(-1);
    // Three full loops and a quarter of the fourth: 10 + 0.25 * (20 - 10) = 12.5.
    seconds(3.25f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 12.5f);
    EXPECT_TRUE(tw.isPlaying());
    tw.kill();
    // Killing leaves the value where it was, neither reset nor moved to the end.
    seconds(0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 12.5f);
}

TEST_F(Tweening, DelayRelativeAndSnapping) {
    Transform* t = make();
    // Relative makes 10 a distance from the start, so a start of 5 ends at 15.
    Tweens::localMoveX(t, 10, 1.f, /*snapping*/ true).setEase(Ease::Linear).setRelative().setDelay(0.5f);
    seconds(0.25f);
    t->setLocalPosition({5, 0, 0});  // the start is read when the delay ends
    // 0.75 s less the 0.5 s delay is a quarter of the way: 5 + 2.5 = 7.5.
    seconds(0.5f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 8.f);  // 7.5 snapped to even
    seconds(0.75f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 15.f);
}

TEST_F(Tweening, FadeChangesOnlyAlpha) {
    auto* g = GameObject::create("G")->addComponent<Tinted>();
    Tweens::fade(g, 0.f, 1.f).setEase(Ease::Linear);
    seconds(0.5f);
    EXPECT_EQ(g->color(), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    // Starts while the fade has half a second left, so both end on the same frame. White at full
    // alpha shows that the later tween's value stands.
    Tweens::color(g, Color::white(), 0.5f);
    seconds(1.f);
    EXPECT_EQ(g->color(), Color::white());

    auto* sprite = GameObject::create("S")->addComponent<SpriteRenderer>();
    sprite->color = Color::red();
    Tweens::fade(sprite, 0.f, 0.5f);
    seconds(0.5f);
    EXPECT_EQ(sprite->color, Color::red().withAlpha(0));
}

TEST_F(Tweening, SequenceLaysOutAppendJoinInsertIntervalAndCallbacks) {
    Transform* a = make("A");
    Transform* b = make("B");
    Transform* c = make("C");
    std::vector<std::string> calls;
    Sequence s = Tweens::sequence();
    s.append(Tweens::localMoveX(a, 100, 1.f).setEase(Ease::Linear))             // 0 .. 1
        .join(Tweens::localMoveY(b, 100, 0.5f).setEase(Ease::Linear))           // 0 .. 0.5
        .appendInterval(0.5f)                                                   // 1 .. 1.5
        .appendCallback([&] { calls.push_back("at 1.5"); })                     // 1.5
        .insert(0.25f, Tweens::localMoveX(c, 100, 2.f).setEase(Ease::Linear));  // 0.25 .. 2.25
    s.onComplete([&] { calls.push_back("done"); });
    // The inserted tween ends last: 0.25 + 2 = 2.25.
    EXPECT_FLOAT_EQ(s.duration(), 2.25f);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(a->localPosition().x, 50.f);
    EXPECT_FLOAT_EQ(b->localPosition().y, 100.f);
    // (0.5 - 0.25) / 2 = 0.125 of the way to 100.
    EXPECT_FLOAT_EQ(c->localPosition().x, 12.5f);
    // 1.25 s in total, still short of the callback at 1.5.
    seconds(0.75f);
    EXPECT_TRUE(calls.empty());
    seconds(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 1.5"}));
    seconds(0.75f);
    EXPECT_FLOAT_EQ(c->localPosition().x, 100.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 1.5", "done"}));
    EXPECT_FALSE(s.active());
}

TEST_F(Tweening, KeptSequenceRewindsToItsFirstStartAndRestarts) {
    Transform* t = make();
    Sequence s = Tweens::sequence();
    // The scale goes from 1 to 2 and then to 0. The second tween starts from 2, a value that
    // exists only once the first has run, so a rewind has to go back past it to 1.
    s.append(Tweens::scale(t, 2.f, 1.f).setEase(Ease::Linear))
        .append(Tweens::scale(t, 0.f, 1.f).setEase(Ease::Linear))
        .setAutoKill(false);
    seconds(2.f);
    EXPECT_FLOAT_EQ(t->localScale().x, 0.f);
    // With auto-kill off, a finished sequence is complete and still active, so it can be rewound
    // and played again until it is killed.
    EXPECT_TRUE(s.isComplete());
    EXPECT_TRUE(s.active());
    s.rewind();
    EXPECT_FLOAT_EQ(t->localScale().x, 1.f);  // back to the first tween's start, not the second's
    seconds(0.5f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.f);  // rewound means paused
    s.restart();
    seconds(1.5f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.f);  // half-way down from 2
    seconds(0.5f);
    EXPECT_FLOAT_EQ(t->localScale().x, 0.f);
    s.kill();
    EXPECT_FALSE(s.active());
}

TEST_F(Tweening, RealTimeDelayedCallRunsWhileTimeIsFrozen) {
    // Scaled time now stands still, so only a call that ignores the scale can come due.
    Time::setTimeScale(0);
    int real = 0, scaled = 0;
    Tweens::delayedCall(
        0.5f, [&] { ++real; }, /*ignoreTimeScale*/ true);
    Tween frozen = Tweens::delayedCall(0.5f, [&] { ++scaled; });
    seconds(0.25f);
    EXPECT_EQ(real, 0);
    seconds(0.25f);
    EXPECT_EQ(real, 1);
    seconds(5.f);
    EXPECT_EQ(scaled, 0);
    EXPECT_TRUE(frozen.active());
    frozen.kill();  // killing never runs the call
    // The scale is put back after the kill: this second of running time would fire the 0.5 s call
    // if it were still waiting.
    Time::setTimeScale(1);
    seconds(1.f);
    EXPECT_EQ(scaled, 0);
}

TEST_F(Tweening, TweenDiesWithItsTargetAndKillCompletesOnlyWhenAsked) {
    Transform* t = make();
    int completions = 0, kills = 0;
    Tween tw = Tweens::moveX(t, 100, 1.f).onComplete([&] { ++completions; }).onKill([&] { ++kills; });
    seconds(0.25f);
    // Losing its target kills the tween, so onKill runs once and onComplete does not run.
    Object::destroy(t->gameObject());
    seconds(1.f);
    EXPECT_FALSE(tw.active());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);

    Transform* u = make("U");
    Tweens::moveX(u, 50, 1.f).onComplete([&] { ++completions; });
    // The tween was made on the transform but is found through its game object. Asking for
    // completion moves it to its end value and runs onComplete; the result is the number of tweens
    // killed.
    EXPECT_EQ(Tweens::kill(u->gameObject(), /*complete*/ true), 1);
    EXPECT_FLOAT_EQ(u->position().x, 50.f);
    EXPECT_EQ(completions, 1);
    Tweens::moveX(u, 0, 1.f).onComplete([&] { ++completions; });
    // Without the flag the tween ends where it is and the completion count stays at 1.
    EXPECT_EQ(Tweens::kill(u), 1);
    EXPECT_EQ(completions, 1);
    // Killed from its own last update: it never completes.
    Tween self;
    // The handle is captured by reference because it is assigned only after the chain has
    // returned. The tween lasts one 0.25 s frame, so its first update is also its last, and a kill
    // there has to win over completion.
    self = Tweens::moveX(u, 10, 0.25f).onUpdate([&] { self.kill(); }).onComplete([&] { ++completions; });
    seconds(0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::module().activeCount(), 0u);
}

TEST_F(Tweening, SequenceSurvivesADestroyedNestedTarget) {
    Transform* a = make("A");
    Transform* b = make("B");
    bool done = false;
    Tweens::sequence().append(Tweens::moveX(a, 10, 0.5f)).append(Tweens::moveX(b, 10, 0.5f)).onComplete([&] {
        done = true;
    });
    // The first target goes before its tween has run a frame. The sequence has to carry on to the
    // second tween instead of ending with the first.
    Object::destroy(a->gameObject());
    // Covers both half-second parts, so the second tween can land on 10.
    seconds(1.f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(b->position().x, 10.f);
}

}  // namespace
