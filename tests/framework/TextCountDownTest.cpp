/*
 * Checks that a countdown writes whole seconds into its label and reports its end once; each test
 * starts with a new label and a zero counter.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/TextCountDown.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using TamberCommon::TextCountDown;

class CountDown : public testing_support::EngineTest {
protected:
    TextCountDown* c = nullptr;
    Text* label = nullptr;
    int finished = 0;
    void SetUp() override {
        auto* go = GameObject::createWith(std::make_unique<RectTransform>(), "count", nullptr);
        label = go->addComponent<Text>();
        c = go->addComponent<TextCountDown>();
        c->textTarget = label;
    }
};

TEST_F(CountDown, CountsWholeSecondsAndFinishesOnce) {
    c->StartCountDown(5, 0, [this] { ++finished; });
    // Within the first second the text has already dropped below the starting 5, so a second that
    // has begun is not shown as full.
    frames(30);
    EXPECT_EQ(label->text(), "4");
    frames(300);
    EXPECT_EQ(label->text(), "0");
    EXPECT_EQ(finished, 1);
}

TEST_F(CountDown, EqualBoundsFinishOnTheFirstFrameAndARestartTakesTheNewCallback) {
    int other = 0;
    c->StartCountDown(9, 0, [this] { ++finished; });
    frames(5);
    // The restart replaces the unfinished run: its callback is dropped, so finished stays 0.
    c->StartCountDown(3, 3, [&] { ++other; });
    frames(1);
    EXPECT_EQ(label->text(), "3");
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(other, 1);
}
