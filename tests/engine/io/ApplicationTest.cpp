/*
 * Runs the application-wide services against real engines, folders and environment variables:
 * preferences, application facts, link opening, screen values and the data folder lookup. Except
 * in the lookup test, an engine::Engine is constructed first and static calls such as
 * Prefs::setInt then act on it, so a test needing two engines in turn closes the first one in a
 * block. Values pass from one engine to the next through prefs.json in the folder given to
 * setPersistentDataPath.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/io/Application.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/DataPaths.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Prefs.h"
#include "engine/io/Screen.h"
#include "tests/engine/io/TempFolder.h"

using engine::Application;
using engine::ApplicationInfo;
using engine::FileSystem;
using engine::Prefs;
using testing_support::TempFolder;

namespace {

// Sets an environment variable for one scope (nullptr unsets it).
class ScopedEnv {
public:
    // The old value is copied into a string because the pointer from getenv may not survive the
    // setenv below. The name is kept as a bare pointer, so it must outlive this object; the tests
    // pass literals.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that was unset is unset again, while one that was empty is set back to empty.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Prefs, SurviveARestartOfTheEngine) {
    TempFolder dir;
    {
        engine::Engine engine;
        // The folder is set before the first preference call; otherwise the values would land in
        // the temporary folder.
        engine.get<ApplicationInfo>().setPersistentDataPath(dir.path());
        Prefs::setInt("level", 12);
        Prefs::setString("name", "ok");
        EXPECT_TRUE(Prefs::save());
        Prefs::setFloat("late", 0.5f);  // saved when the engine shuts down
    }
    EXPECT_TRUE(FileSystem::isFile(dir / "prefs.json"));
    // Declared after the block, so the first engine has already shut down and written its file
    // when this one reads it.
    engine::Engine engine;
    engine.get<ApplicationInfo>().setPersistentDataPath(dir.path());
    EXPECT_EQ(Prefs::getInt("level"), 12);
    EXPECT_EQ(Prefs::getString("name"), "ok");
    EXPECT_EQ(Prefs::getFloat("late"), 0.5f);
    Prefs::deleteAll();
    EXPECT_FALSE(Prefs::hasKey("level"));
}

TEST(Prefs, WithoutADataFolderATemporaryOneIsUsedAndRemoved) {
    // Lives outside the block so the path can still be checked once the engine that owned the
    // folder is gone.
    std::string folder;
    {
        engine::Engine engine;
        Prefs::setInt("x", 1);
        folder = Application::persistentDataPath();
        EXPECT_TRUE(Prefs::save());
        EXPECT_TRUE(FileSystem::isFile(folder + "/prefs.json"));
    }
    EXPECT_FALSE(FileSystem::exists(folder));
    engine::Engine fresh;
    EXPECT_FALSE(Prefs::hasKey("x"));  // nothing leaks from one engine to the next
}

TEST(Prefs, FollowTheDataFolderWhenTheHostSetsItLate) {
    TempFolder dir;
    engine::Engine engine;
    Prefs::setInt("early", 1);  // lands in the temporary folder
    // Read before the switch, so the test can still name the temporary folder afterwards.
    const std::string temp = Application::persistentDataPath();
    engine.get<ApplicationInfo>().setPersistentDataPath(dir.path());
    // Switching folders does not carry values over: what was set earlier stays behind with the
    // temporary folder.
    EXPECT_FALSE(Prefs::hasKey("early"));
    Prefs::setInt("late", 2);
    EXPECT_TRUE(Prefs::save());
    EXPECT_FALSE(FileSystem::exists(temp));
    // A separate store reads the file, so this checks what is on disk and not what the engine
    // holds in memory.
    EXPECT_EQ(engine::PreferenceStore(dir / "prefs.json").getInt("late"), 2);
}

TEST(Prefs, UnsavedValuesNeverRecreateARemovedTemporaryFolder) {
    std::string temp;
    // Declared before the engine's block, so the folder outlives whatever the engine writes at
    // shutdown.
    TempFolder dir;
    {
        engine::Engine engine;
        Prefs::setInt("early", 1);
        temp = Application::persistentDataPath();
        // No preference call follows the switch, so "early" is still unsaved when the engine ends.
        // A save creates missing parent folders, so a late save to the old path would bring the
        // temporary folder back.
        engine.get<ApplicationInfo>().setPersistentDataPath(dir.path());
    }
    EXPECT_FALSE(FileSystem::exists(temp));
}

TEST(Application, TheProgramNamesItselfItsVersionAndItsAssets) {
    engine::Engine engine;
    auto& app = engine.get<ApplicationInfo>();
    EXPECT_EQ(Application::version(), "");  // nobody said
    EXPECT_EQ(Application::dataPath(), ApplicationInfo::assetsBesideProgram());
    app.name = "painter";
    app.version = "2.5";
    app.setAssetsFolder("/opt/painter/assets");
    EXPECT_EQ(Application::version(), "2.5");
    EXPECT_EQ(Application::dataPath(), "/opt/painter/assets");
    const std::string temp = Application::persistentDataPath();
    // The prefix must open the last path component. For "/tmp/painter-data-7", rfind gives 4 and
    // find gives 5, so both sides are 5.
    EXPECT_EQ(temp.find("painter-data-"), temp.rfind('/') + 1) << temp;
}

TEST(Application, FactsAndRequests) {
    engine::Engine engine;
    EXPECT_EQ(Application::platform(), "Linux");
    EXPECT_EQ(Application::targetFrameRate(), -1);
    Application::setTargetFrameRate(30);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_TRUE(Application::isFocused());
    engine.setApplicationFocus(false);
    // Focus is read only after one step, so the test makes no claim that the change shows earlier.
    engine.step(1.0 / 60);
    EXPECT_FALSE(Application::isFocused());
    EXPECT_FALSE(Application::isQuitting());
    Application::quit();
    // quit() records a request and returns; the test itself goes on running.
    EXPECT_TRUE(engine.quitRequested());
}

TEST(Application, OpensOnlyWebLinksAndExistingLocalFolders) {
    engine::Engine engine;
    const std::string folder = "file://" + Application::persistentDataPath();
    // The scheme is matched without regard to case. Blanks and line breaks are refused, shell
    // characters are plain text, and a file link must name an existing folder, which /etc/passwd
    // is not.
    const std::pair<std::string, bool> cases[] = {
        {folder, true},
        {folder + "/missing-album", false},
        {"file://relative/folder", false},
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"http://a/$(id);x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://a b", false},
        {"https://a\nb", false},
        {"", false},
        {"-https://x", false},
        {"mailto:a@b.c", false},
    };
    for (const auto& [url, accepted] : cases) {
        EXPECT_EQ(Application::openURL(std::string(url)), accepted) << url;
        if (accepted) {
            EXPECT_EQ(Application::lastOpenedUrl(), url);
        }
    }
    // The refused links after the last accepted one leave this value alone.
    EXPECT_EQ(Application::lastOpenedUrl(), "http://a/$(id);x");
}

TEST(Application, DesktopHandsTheLinkToXdgOpenAsOneArgument) {
    TempFolder dir;
    const std::string out = dir / "args";
    ASSERT_TRUE(FileSystem::writeAllText(dir / "xdg-open",
                                         "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > " + out + "\n"));
    ::chmod((dir / "xdg-open").c_str(), 0755);
    // The search path holds nothing but the temporary folder, so the script above is the xdg-open
    // that gets found. It needs no other lookup: its shell is named by full path.
    ScopedEnv path("PATH", dir.path().c_str());
    engine::Engine engine;
    engine.get<ApplicationInfo>().urlOpening = ApplicationInfo::UrlOpening::SystemBrowser;
    ASSERT_TRUE(Application::openURL("https://example.org/a?b=1&c=$(touch${IFS}pwned);d"));
    // Waits at most 200 rounds of 10 ms, about 2 seconds; value_or covers the time before the
    // output file exists.
    for (int i = 0; i < 200 && !FileSystem::readAllText(out).value_or("").ends_with("\n"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        engine.step(1.0 / 60);  // reaps the child
    }
    // A count of 1 shows the link was not split, and "$(" and ";" arrive unexpanded.
    EXPECT_EQ(FileSystem::readAllText(out), "1\nhttps://example.org/a?b=1&c=$(touch${IFS}pwned);d\n");
    EXPECT_FALSE(FileSystem::exists("pwned"));
}

TEST(Screen, SizeDpiAndSafeArea) {
    engine::Engine engine;
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 1920);
    engine::Screen::setSize(540, 960);
    engine::Screen::setSize(0, 10);  // refused
    EXPECT_EQ(engine::Screen::width(), 540);
    // With no safe area set, it is the whole screen; the height of 960 also shows that the refused
    // call changed neither side.
    EXPECT_EQ(engine::Screen::safeArea(), engine::Rect(0, 0, 540, 960));
    engine::Screen::setSafeArea({0, 40, 540, 880});
    EXPECT_EQ(engine::Screen::safeArea(), engine::Rect(0, 40, 540, 880));
    engine::Screen::setDpi(-1);
    EXPECT_GT(engine::Screen::dpi(), 0);
}

TEST(DataPaths, CommandLineThenXdgThenHome) {
    struct Case {
        const char* cli;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // The command line folder is used as it stands, while the others get the application's name
    // appended. A relative XDG path is passed over like an empty or unset one, and the slash
    // ending "/h/" is not doubled.
    const Case cases[] = {
        {"/d/dir", "/x", "/h", "/d/dir"},
        {"", "/x/data", "/h", "/x/data/hueworks"},
        {"", "rel/data", "/h", "/h/.local/share/hueworks"},
        {"", "", "/h/", "/h/.local/share/hueworks"},
        {"", nullptr, "/home/p", "/home/p/.local/share/hueworks"},
    };
    for (const auto& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(engine::DataPaths::resolve("hueworks", c.cli), c.expected)
            << c.cli << " | " << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
