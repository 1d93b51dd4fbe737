/*
 * Checks that the log filters by level, writes prefixed lines to a file and parses level names;
 * the level is shared state, so the first test puts it back.
 */
#include <gtest/gtest.h>

#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "tests/engine/io/TempFolder.h"

using engine::Log;
using engine::LogLevel;

namespace {

TEST(Log, LevelFiltersLinesToTheFileAndAnUnopenableFileIsReported) {
    testing_support::TempFolder dir;
    const LogLevel before = Log::level();
    ASSERT_TRUE(Log::setFile(dir / "run.log"));
    Log::setLevel(LogLevel::Warning);
    Log::info("hidden {}", 1);
    Log::warning("shown {}", 2);
    Log::error("also {}", "shown");
    EXPECT_FALSE(Log::setFile(dir / "missing/run.log"));
    Log::setFile("");
    Log::setLevel(before);
    // The info line ranks below Warning and is absent, while the failed setFile has not harmed the
    // lines already written.
    EXPECT_EQ(engine::FileSystem::readAllText(dir / "run.log"), "[warning] shown 2\n[error] also shown\n");
}

TEST(Log, ParsesLevelNames) {
    LogLevel lv{};
    EXPECT_TRUE(Log::parseLevel("debug", lv) && lv == LogLevel::Debug);
    EXPECT_TRUE(Log::parseLevel("off", lv) && lv == LogLevel::Off);
    EXPECT_FALSE(Log::parseLevel("loud", lv));
}

}  // namespace
