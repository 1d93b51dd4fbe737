/*
 * Runs text through the logger and its UTF-8 helpers and compares what comes out byte by byte. Log
 * is used through static calls, so its level, file and sink outlive a test: a test that changes
 * them puts them back or clears them before it ends. File tests write into a temporary folder,
 * detach the log with an empty name, then read the file back.
 */
#include <gtest/gtest.h>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/log/Utf8.h"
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
    // The folder "missing" does not exist, so opening fails. The two accepted lines were written
    // before this and must survive it.
    EXPECT_FALSE(Log::setFile(dir / "missing/run.log"));
    Log::setFile("");
    Log::setLevel(before);
    EXPECT_EQ(engine::FileSystem::readAllText(dir / "run.log"), "[warning] shown 2\n[error] also shown\n");
}

// Uncut, the 20,000 short lines alone would take about 709,000 bytes, and the long one 100,000, so
// the 65,536-byte bound fails if either limit stops working.
TEST(Log, AFloodOfLinesIsCutToTheSecondsBudgetAndALongLineToItsHead) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(Log::setFile(dir / "flood.log"));
    Log::warning("{}", std::string(100000, 'x'));
    for (int i = 0; i < 20000; ++i) Log::warning("message {} from a peer", i);
    Log::setFile("");
    const std::string text =
        *engine::FileSystem::readAllText(dir / "flood.log", engine::ReadLimit::upTo(64 << 20));
    EXPECT_NE(text.find(" … (100000 bytes)"), std::string::npos);
    EXPECT_LT(text.size(), 64u << 10) << "a flood of 20,000 lines reached the file";
}

TEST(Log, ParsesLevelNames) {
    LogLevel lv{};
    EXPECT_TRUE(Log::parseLevel("debug", lv) && lv == LogLevel::Debug);
    EXPECT_TRUE(Log::parseLevel("off", lv) && lv == LogLevel::Off);
    EXPECT_FALSE(Log::parseLevel("loud", lv));
}

}  // namespace

TEST(Utf8, BadSequencesBecomeReplacementCharacters) {
    // Bad bytes are replaced one for one: the three-byte surrogate gives three marks, not one. The
    // split literals keep "b" from being read as part of the hex escape before it.
    const struct {
        std::string in, out;
    } cases[] = {{"1_1", "1_1"},
                 {"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x8E\xA8", "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x8E\xA8"},
                 {"a\xFF"
                  "b",
                  "a\xEF\xBF\xBD"
                  "b"},
                 {"\xC3", "\xEF\xBF\xBD"},                                                   // cut short
                 {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                   // overlong
                 {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                   // a surrogate
                 {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}};  // past U+10FFFF
    for (const auto& c : cases) {
        EXPECT_EQ(engine::toValidUtf8(c.in), c.out);
        // Valid means that conversion changes nothing, so the expected answer follows from the row
        // itself.
        EXPECT_EQ(engine::isValidUtf8(c.in), c.in == c.out);
    }
    std::string line;
    engine::Log::setSink(
        [](engine::LogLevel, std::string_view l, void* out) { *static_cast<std::string*>(out) = l; }, &line);
    // E9 opens a three-byte sequence, but a space follows. Only E9 is replaced and the space
    // stays.
    engine::Log::warning("picture {} is broken", "caf\xE9");  // a Latin-1 file name
    // The sink holds a pointer to the local string, so it must be cleared before that string goes
    // away.
    engine::Log::setSink(nullptr, nullptr);
    EXPECT_EQ(line, "picture caf\xEF\xBF\xBD is broken");
}

TEST(Utf8, EncodesACodePointAndReplacesWhatIsNone) {
    // 0x7FF is the last code point that fits two bytes. Zero must give one NUL byte, which a plain
    // literal would lose.
    const struct {
        unsigned cp;
        std::string out;
    } cases[] = {{0x41, "A"},
                 {0, std::string(1, '\0')},
                 {0x7FF, "\xDF\xBF"},
                 {0xE897, "\xEE\xA2\x97"},       // an icon font glyph
                 {0x1F3A8, "\xF0\x9F\x8E\xA8"},  // past the basic plane
                 {0xD800, "\xEF\xBF\xBD"},       // a surrogate
                 {0x110000, "\xEF\xBF\xBD"}};    // past U+10FFFF
    for (const auto& c : cases) {
        EXPECT_EQ(engine::encodeUtf8(c.cp), c.out) << std::hex << c.cp;
        EXPECT_TRUE(engine::isValidUtf8(engine::encodeUtf8(c.cp)));
    }
}
