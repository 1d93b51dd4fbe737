// The display options in the preference store: defaults, what a change stores and who hears it, and
// stored values that cannot be right.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Prefs.h"
#include "engine/log/Log.h"
#include "game/storage/DisplaySettings.h"
#include "tests/game/support/GameFixture.h"

using hueworks::DisplaySettings;
using hueworks::NumberSize;

namespace {

// Hears every change, active or not.
struct Listener : engine::Component, hueworks::DisplaySettingsListener {
    // One copy of the settings per call, in order, so the state after each single change can be
    // examined later.
    std::vector<DisplaySettings> heard;
    void displaySettingsChanged(const DisplaySettings& s) override { heard.push_back(s); }
};

class DisplaySettingsTest : public hueworks_test::GameTest {};

// Each setter must change the current settings, write the store and tell the listeners before it
// returns, since nothing here runs a frame or saves in between.
TEST_F(DisplaySettingsTest, OffAndNormalUntilChangedThenStoredAtOnceAndToldToHiddenListenersToo) {
    EXPECT_EQ(DisplaySettings::current(), DisplaySettings{});
    auto* hidden = engine::GameObject::create("hidden");
    auto* listener = engine::GameObject::create("listener", hidden->transform())->addComponent<Listener>();
    // Hiding the parent makes the listener inactive as well. It must still hear changes, or it
    // would show old settings once visible again.
    hidden->setActive(false);

    DisplaySettings::setNightMode(true);
    DisplaySettings::setColorBlindHelp(true);
    DisplaySettings::setNumberSize(NumberSize::Large);
    DisplaySettings::setReducedMotion(true);
    const DisplaySettings all{true, true, NumberSize::Large, true};
    EXPECT_EQ(DisplaySettings::current(), all);
    ASSERT_EQ(listener->heard.size(), 4u);
    EXPECT_TRUE(listener->heard[0].nightMode);
    EXPECT_FALSE(listener->heard[0].colorBlindHelp) << "each change is told as it happens";
    EXPECT_EQ(listener->heard.back(), all);

    // On disk already (a crash right after loses nothing), under the keys of the preference store.
    const auto file = engine::FileSystem::readAllText(data / engine::Prefs::kFileName);
    // Reads the file itself rather than asking the store, which could answer from memory.
    ASSERT_TRUE(file);
    const auto stored = nlohmann::json::parse(*file);
    EXPECT_EQ(stored.at("nightMode"), 1);
    EXPECT_EQ(stored.at("colorBlindHelp"), 1);
    EXPECT_EQ(stored.at("numberSize"), 2);
    EXPECT_EQ(stored.at("reducedMotion"), 1);
    EXPECT_FALSE(engine::FileSystem::exists(user("Settings"))) << "the Settings file is not touched";

    // With reduced motion a duration becomes zero; without it the given time comes back unchanged.
    EXPECT_FLOAT_EQ(DisplaySettings::motionSeconds(0.4f), 0.f);
    DisplaySettings::setReducedMotion(false);
    EXPECT_FLOAT_EQ(DisplaySettings::motionSeconds(0.4f), 0.4f);
}

TEST_F(DisplaySettingsTest, AStoredValueThatCannotBeRightIsLoggedOnceAndReadsAsTheDefault) {
    // The sink below keeps a pointer to this vector, so it has to be removed before the vector
    // goes out of scope.
    std::vector<std::string> lines;
    engine::Log::setSink([](engine::LogLevel, std::string_view m,
                            void* u) { static_cast<std::vector<std::string>*>(u)->emplace_back(m); },
                         &lines);
    // Four kinds of bad value: above the range, below it, text in place of a number, and a
    // fraction.
    engine::Prefs::setInt("nightMode", 7);
    engine::Prefs::setInt("colorBlindHelp", -1);
    engine::Prefs::setString("numberSize", "huge");
    engine::Prefs::setFloat("reducedMotion", 1.5f);
    EXPECT_EQ(DisplaySettings::current(), DisplaySettings{});
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_NE(lines.front().find("nightMode"), std::string::npos) << lines.front();
    EXPECT_EQ(DisplaySettings::current(), DisplaySettings{});
    EXPECT_EQ(lines.size(), 4u) << "the bad values were dropped, not logged at every read";
    // The dropped key can be stored again. Zero is a real value here, Small, and must not be taken
    // for a missing one.
    engine::Prefs::setInt("numberSize", 0);
    EXPECT_EQ(DisplaySettings::current().numberSize, NumberSize::Small);
    // Detaches the sink while the vector still exists; a later log line would otherwise write into
    // a destroyed object.
    engine::Log::setSink(nullptr, nullptr);
}

}  // namespace
