/*
 * Checks the typed key-value store behind a JSON file, mostly by writing with one PreferenceStore
 * and reading with another, so values have to pass through the disk. A key keeps the type it was
 * set with, and getters fall back to their default when the type does not fit. Loading never
 * throws away a file it cannot fully use: the original is kept beside it.
 */
#include <gtest/gtest.h>

#include "engine/io/FileSystem.h"
#include "engine/io/PreferenceStore.h"
#include "tests/engine/io/TempFolder.h"

using engine::FileSystem;
using engine::PreferenceStore;
using testing_support::TempFolder;

namespace {

TEST(PreferenceStore, ValuesSurviveARestart) {
    TempFolder dir;
    const std::string file = dir / "data/prefs.json";  // the folder appears on save
    {
        // The block ends this store before the next one opens the file, which is what gets
        // "unsaved" written.
        PreferenceStore prefs(file);
        prefs.setInt("coins", -42);
        prefs.setInt("big", 2147483647);
        prefs.setFloat("volume", 0.1f);
        prefs.setFloat("whole", 5.0f);
        prefs.setDouble("seconds", 1'766'600'033.0);  // beyond a float's 24 bits
        prefs.setString("name", "Zoë \"quoted\"\n");
        prefs.setString("empty", "");
        ASSERT_TRUE(prefs.save());
        prefs.setInt("unsaved", 1);  // saved by the destructor
    }
    PreferenceStore again(file);
    EXPECT_EQ(again.getInt("coins"), -42);
    EXPECT_EQ(again.getInt("big"), 2147483647);
    EXPECT_EQ(again.getFloat("volume"), 0.1f);
    EXPECT_EQ(again.getFloat("whole"), 5.0f);
    EXPECT_EQ(again.getInt("whole", 9), 9);  // a float stays a float
    EXPECT_EQ(again.getDouble("seconds"), 1'766'600'033.0);
    // Floats near this value lie 128 apart, so both sides round to 1766600064.
    EXPECT_EQ(again.getFloat("seconds"), 1'766'600'033.0f);  // read narrow, as older readers do
    // The double reading is the stored float widened, which is not the same number as the double
    // 0.1.
    EXPECT_EQ(again.getDouble("volume"), static_cast<double>(0.1f));
    EXPECT_EQ(again.getString("name"), "Zoë \"quoted\"\n");
    EXPECT_TRUE(again.hasKey("empty"));
    EXPECT_EQ(again.getInt("unsaved"), 1);
    EXPECT_EQ(again.size(), 8u);
}

TEST(PreferenceStore, WrongTypeOrMissingKeyGivesTheDefault) {
    // Without a path the store works in memory.
    PreferenceStore prefs;
    prefs.setString("s", "12");
    prefs.setInt("i", 3);
    // The text "12" is not parsed into a number, and below an int is not widened to a float
    // either.
    EXPECT_EQ(prefs.getInt("s", 7), 7);
    EXPECT_EQ(prefs.getFloat("i", 1.5f), 1.5f);
    EXPECT_EQ(prefs.getString("i", "d"), "d");
    EXPECT_EQ(prefs.getInt("missing"), 0);
    EXPECT_EQ(prefs.getString("missing"), "");
    prefs.setFloat("s", 2.5f);  // a set replaces the type
    EXPECT_EQ(prefs.getFloat("s"), 2.5f);
    // A value that is not a number is refused, and the earlier 2.5 stays.
    prefs.setFloat("s", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(prefs.getFloat("s"), 2.5f);
}

TEST(PreferenceStore, DeleteKeyAndDeleteAllReachTheFile) {
    TempFolder dir;
    PreferenceStore prefs(dir / "p.json");
    prefs.setInt("a", 1);
    prefs.setInt("b", 2);
    prefs.deleteKey("a");
    prefs.save();
    // Opens a new store on the file, so the deletion is checked on disk.
    EXPECT_FALSE(PreferenceStore(dir / "p.json").hasKey("a"));
    EXPECT_TRUE(PreferenceStore(dir / "p.json").hasKey("b"));
    prefs.deleteAll();
    prefs.save();
    EXPECT_EQ(PreferenceStore(dir / "p.json").size(), 0u);
}

TEST(PreferenceStore, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Cut-off JSON, an empty file, JSON that is not an object, and binary bytes all count as
    // corrupt.
    const char* bad[] = {"{\"a\": 1,", "", "[1, 2]", "\x89PNG garbage \xff\xfe"};
    for (const char* content : bad) {
        SCOPED_TRACE(content);
        TempFolder dir;
        const std::string file = dir / "prefs.json";
        ASSERT_TRUE(FileSystem::writeAllText(file, content));
        PreferenceStore prefs(file);
        EXPECT_EQ(prefs.size(), 0u);
        EXPECT_EQ(FileSystem::readAllText(file + ".corrupt"), content);
        prefs.setInt("fresh", 1);
        ASSERT_TRUE(prefs.save());
        EXPECT_EQ(PreferenceStore(file).getInt("fresh"), 1);
        // Saving new values leaves the kept copy as it was.
        EXPECT_EQ(FileSystem::readAllText(file + ".corrupt"), content);
    }
}

TEST(PreferenceStore, UnsupportedValuesAreSkippedAndTheOriginalKept) {
    TempFolder dir;
    const std::string file = dir / "prefs.json";
    // The boolean and the list have no matching type, and 99999999999 does not fit an int, so "ok"
    // and "f" are the two that remain.
    const std::string content = R"({"ok": 3, "flag": true, "list": [1], "huge": 99999999999, "f": 1e300})";
    ASSERT_TRUE(FileSystem::writeAllText(file, content));
    ASSERT_TRUE(FileSystem::writeAllText(file + ".corrupt", "an older one"));
    PreferenceStore prefs(file);
    EXPECT_EQ(prefs.getInt("ok"), 3);
    EXPECT_EQ(prefs.getDouble("f"), 1e300);      // a double is kept
    EXPECT_EQ(prefs.getFloat("f", 7.0f), 7.0f);  // but has no float reading
    EXPECT_EQ(prefs.size(), 2u);
    EXPECT_EQ(FileSystem::readAllText(file + ".corrupt"), "an older one");
    // The plain suffix was taken, so the copy gets the next free name and holds the skipped values
    // too.
    EXPECT_EQ(FileSystem::readAllText(file + ".corrupt.1"), content);
}

}  // namespace
