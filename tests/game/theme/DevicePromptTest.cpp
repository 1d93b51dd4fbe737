// Words that follow the device in use: the braces' alternatives, and a bound text switching live.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/theme/DevicePrompt.h"
#include "tests/support/EngineFixture.h"

using hueworks::DevicePrompt;

TEST(DevicePromptWords, EachBraceGivesTheKeysWordsOrTheGamepadsAndBrokenOnesStayAsTheyAre) {
    struct Case {
        const char* words;
        const char* keys;
        const char* pad;
    };
    const Case cases[] = {
        {"Press {Tab|RB} for the next colour", "Press Tab for the next colour",
         "Press RB for the next colour"},
        {"{tap|press A}, then {drag|hold A}", "tap, then drag", "press A, then hold A"},
        {"{|Y} arms it", " arms it", "Y arms it"},
        {"no braces", "no braces", "no braces"},
        {"an open {brace", "an open {brace", "an open {brace"},
        {"{no bar} here", "{no bar} here", "{no bar} here"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DevicePrompt::resolve(c.words, false), c.keys) << c.words;
        EXPECT_EQ(DevicePrompt::resolve(c.words, true), c.pad) << c.words;
    }
}

class DevicePromptTest : public testing_support::EngineTest {};

TEST_F(DevicePromptTest, ABoundTextSwitchesWhenTheGamepadIsUsedAndBack) {
    engine::Ui::pixelCanvas("Canvas");
    auto* text = engine::Ui::rect("hint", engine::GameObject::find("Canvas")->transform())
                     ->gameObject()
                     ->addComponent<engine::Text>();
    DevicePrompt::bind(text, "{H|X} finds a cell");
    EXPECT_EQ(text->text(), "H finds a cell");
    engine.input().queuePadButton(engine::PadButton::A, true);
    frames(1);
    EXPECT_EQ(text->text(), "X finds a cell");
    engine.input().queueKeyDown("Space");
    frames(1);
    EXPECT_EQ(text->text(), "H finds a cell");
}
