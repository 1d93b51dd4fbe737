/*
 * Exercises FileSystem on real folders, including what a disk can do wrong: odd entries in a
 * file's place, oversized files, racing writers, failed writes and leftovers of interrupted ones.
 * Writes leave either the old content or the whole new one, and a read with an "own" limit moves
 * an unusable file aside under a ".corrupt" name. Listings hide temporary and set-aside files, so
 * tests that look for leftovers count raw directory entries instead. Some tests fork children or
 * change process-wide limits and must undo that themselves.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/FileSystem.h"
#include "tests/engine/io/TempFolder.h"

using engine::FileSystem;
using testing_support::TempFolder;

namespace {

TEST(FileSystem, WritesAndReadsBytesTextAndLines) {
    TempFolder dir;
    // Holds zero bytes, a line feed and 255, so a path that treated the data as text or stopped at
    // a zero would show.
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255, 0, 10};
    ASSERT_TRUE(FileSystem::writeAllBytes(dir / "b.bin", bytes));
    EXPECT_EQ(FileSystem::readAllBytes(dir / "b.bin"), bytes);

    // Each line gets a line feed, the last one too, and the empty line in the middle survives the
    // round trip.
    ASSERT_TRUE(FileSystem::writeAllLines(dir / "l.txt", {"one", "", "three"}));
    EXPECT_EQ(FileSystem::readAllText(dir / "l.txt"), "one\n\nthree\n");
    EXPECT_EQ(FileSystem::readAllLines(dir / "l.txt"), (std::vector<std::string>{"one", "", "three"}));

    ASSERT_TRUE(FileSystem::writeAllText(dir / "l.txt", "replaced"));
    EXPECT_EQ(FileSystem::readAllText(dir / "l.txt"), "replaced");
    // The literal is split because a hex escape takes every hex digit that follows: "\xBF1" would
    // be read as one escape.
    ASSERT_TRUE(FileSystem::writeAllText(dir / "bom",
                                         "\xEF\xBB\xBF"
                                         "1\n2\n"));
    // Reading lines drops the byte order mark, while reading bytes keeps it: 3 bytes of mark and 4
    // of text make 7.
    EXPECT_EQ(FileSystem::readAllLines(dir / "bom"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(FileSystem::readAllBytes(dir / "bom")->size(), 7u);
    ASSERT_TRUE(FileSystem::writeAllText(dir / "empty", ""));
    // An empty file gives an empty list, which differs from the empty optional of a missing file.
    EXPECT_EQ(FileSystem::readAllLines(dir / "empty"), std::vector<std::string>{});
}

// Whatever is in a file's place, a read returns at once, takes no more than its limit and says why.
TEST(FileSystem, ReadsRefuseWhatIsNotARegularFileWithinItsLimit) {
    using F = engine::ReadFailure;
    // The makers return void because ASSERT_EQ leaves the function it stands in with a plain
    // return.
    const struct {
        const char* what;
        void (*make)(const std::string& path);
        F failure;
    } cases[] = {
        {"a FIFO (no writer: opening it would wait forever)",
         [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, F::NotAFile},
        {"a link to an endless device",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }, F::NotAFile},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, F::Folder},
        {"a link loop", [](const std::string& p) { std::filesystem::create_symlink(p, p); }, F::LinkLoop},
        {"a sparse file of 2 GB",
         [](const std::string& p) {
             // The comma expression first creates the empty file, since truncate needs an existing
             // one, and then yields the path. 2L << 30 is 2147483648 bytes, which as a hole take
             // up no disk space.
             ASSERT_EQ(::truncate((FileSystem::writeAllText(p, ""), p).c_str(), 2L << 30), 0);
         },
         F::TooLarge},
        {"one byte over the limit",
         [](const std::string& p) { FileSystem::writeAllText(p, std::string(4097, 'x')); }, F::TooLarge},
    };
    // Both kinds of limit must refuse with the same reason; they differ in whether the entry is
    // moved.
    for (const auto& c : cases)
        for (bool own : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (own ? ", the program's own" : ", someone else's"));
            TempFolder dir;
            const std::string path = dir / "Settings";
            c.make(path);
            const auto limit = own ? engine::ReadLimit::own(4096) : engine::ReadLimit::upTo(4096);
            // Starts at a reason that no case expects, so a read that failed to report one would
            // be noticed.
            auto failure = F::Missing;
            EXPECT_FALSE(FileSystem::readAllLines(path, limit, &failure));
            EXPECT_EQ(failure, c.failure);
            // Only the program's own file is moved, to a name listings skip; nothing is deleted.
            std::error_code ec;
            // symlink_status looks at the link itself, so a link to a device or to itself still
            // counts as present. The error code overload keeps a missing entry from throwing.
            EXPECT_EQ(
                std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found,
                own);
            EXPECT_EQ(std::filesystem::symlink_status(path + ".corrupt", ec).type() !=
                          std::filesystem::file_type::not_found,
                      own);
            for (const std::string& name : FileSystem::listFiles(dir.path())) EXPECT_EQ(name, "Settings");
        }
    TempFolder dir;
    // The limit is inclusive: 4096 bytes are read, while the 4097 above were refused.
    ASSERT_TRUE(FileSystem::writeAllText(dir / "limit", std::string(4096, 'x')));
    EXPECT_EQ(FileSystem::readAllText(dir / "limit", engine::ReadLimit::own(4096))->size(), 4096u);
    // Preset to a wrong reason, to prove the call overwrites it. A missing file is no damage, so
    // nothing is set aside.
    auto failure = F::TooLarge;
    EXPECT_FALSE(FileSystem::readAllBytes(dir / "none", engine::ReadLimit::own(4096), &failure));
    EXPECT_EQ(failure, F::Missing);
    EXPECT_FALSE(FileSystem::exists(dir / "none.corrupt"));
}

TEST(FileSystem, DamagedFilesAreKeptAsideNeverOverAnEarlierOne) {
    TempFolder dir;
    // Each text is 5000 bytes, over the limit of 4096, so the read fails and moves the file away.
    // That frees the name for the next round.
    for (const char* text : {"first", "second", "third"}) {
        ASSERT_TRUE(FileSystem::writeAllText(dir / "Version", std::string(5000, text[0])));
        EXPECT_FALSE(FileSystem::readAllText(dir / "Version", engine::ReadLimit::own(4096)));
    }
    // The first letter tells which round a kept file came from: the oldest has the bare suffix,
    // later ones count up from 1.
    EXPECT_EQ(FileSystem::readAllText(dir / "Version.corrupt")->front(), 'f');
    EXPECT_EQ(FileSystem::readAllText(dir / "Version.corrupt.1")->front(), 's');
    EXPECT_EQ(FileSystem::readAllText(dir / "Version.corrupt.2")->front(), 't');
    // With nothing there to move, the returned name is empty.
    EXPECT_EQ(FileSystem::keepAside(dir / "none"), "");
    // The suffix is ".corrupt", optionally followed by a dot and digits, and some name must stand
    // before it.
    for (const char* name : {"a.corrupt", "a.png.corrupt.12"})
        EXPECT_TRUE(FileSystem::isKeptAsideName(name)) << name;
    for (const char* name : {".corrupt", "a.corrupted", "a.corrupt.", "a.corrupt.x", "a.png"})
        EXPECT_FALSE(FileSystem::isKeptAsideName(name)) << name;
}

// Concurrent writers of one new name: exactly one file appears, whole, and the others hear the name is taken.
TEST(FileSystem, CreateFileNeverReplacesAFileEvenWhenWritersRace) {
    TempFolder dir;
    ASSERT_TRUE(FileSystem::writeAllText(dir / "old", "old content"));
    EXPECT_EQ(FileSystem::createFile(dir / "old", std::vector<std::uint8_t>{'n'}),
              FileSystem::CreateResult::NameTaken);
    EXPECT_EQ(FileSystem::readAllText(dir / "old"), "old content");
    // A missing parent folder is reported apart from a taken name, so a caller can tell when
    // trying another name might help.
    EXPECT_EQ(FileSystem::createFile(dir / "missing/x", std::vector<std::uint8_t>{'n'}),
              FileSystem::CreateResult::Failed);

    std::vector<std::thread> writers;
    std::atomic<int> created{0}, taken{0};
    for (int w = 0; w < 8; ++w)
        writers.emplace_back([&, w] {
            // Each writer fills its block with its own letter, 'a' to 'h', so a mixture of two
            // writers would be visible. The writer number is captured by value because the loop
            // goes on changing it.
            const std::vector<std::uint8_t> bytes(256 * 1024, static_cast<std::uint8_t>('a' + w));
            const auto result = FileSystem::createFile(dir / "new", bytes);
            (result == FileSystem::CreateResult::Created ? created : taken)++;
        });
    for (auto& t : writers) t.join();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(taken, 7);
    // 1 MiB leaves room for several blocks of 256 KiB, so appended writes would show up as a wrong
    // size and not as a refused read.
    const auto text = FileSystem::readAllText(dir / "new", engine::ReadLimit::upTo(1 << 20));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 256u * 1024);
    EXPECT_EQ(std::count(text->begin(), text->end(), text->front()), 256 * 1024);  // one writer's, whole
    EXPECT_EQ(FileSystem::listFiles(dir.path()), (std::vector<std::string>{"new", "old"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);  // no temp left
}

TEST(FileSystem, SplitsLinesOnEveryLineEnding) {
    using V = std::vector<std::string>;
    // "\r\n" is one ending, and a lone "\r" or "\n" is one too; an ending at the very end starts
    // no further line. In "a\r\r\nb" the first "\r" ends "a" and the following "\r\n" ends an
    // empty line, giving "a", "", "b".
    const std::pair<std::string, V> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"\n", {""}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(FileSystem::splitLines(text), lines) << '"' << text << '"';
}

TEST(FileSystem, MissingFilesReadAsNothing) {
    TempFolder dir;
    EXPECT_FALSE(FileSystem::readAllBytes(dir / "none"));
    EXPECT_FALSE(FileSystem::readAllLines(dir / "none/deeper"));
    EXPECT_FALSE(FileSystem::readAllText(dir.path()));  // a folder is not a file
    // A write does not create the missing parent folder, as the next check confirms.
    EXPECT_FALSE(FileSystem::writeAllText(dir / "no-such-folder/x", "x"));
    EXPECT_FALSE(FileSystem::exists(dir / "no-such-folder"));
}

// Each case makes the next write to "target" fail; the old content must survive and no temp remain.
struct FailingWrite {
    const char* what;
    bool (*arrange)(const TempFolder&);  // false: cannot arrange here (skip)
    // Must undo all that arrange changed, as a file size limit or signal setting would otherwise
    // reach later tests.
    void (*restore)(const TempFolder&);
};

// The read-only case is skipped for root, whom permission bits do not stop. The lambdas capture
// nothing, which lets them convert to plain function pointers.
const FailingWrite failingWrites[] = {
    {"folder is read-only",
     [](const TempFolder& d) { return ::geteuid() != 0 && ::chmod(d.path().c_str(), 0555) == 0; },
     [](const TempFolder& d) { ::chmod(d.path().c_str(), 0755); }},
    {"disk full part-way (file size limit)",
     [](const TempFolder&) {
         // Passing the size limit raises a signal that by default ends the process; when it is
         // ignored, the write call fails with an error instead.
         std::signal(SIGXFSZ, SIG_IGN);
         rlimit lim{};
         ::getrlimit(RLIMIT_FSIZE, &lim);
         // Only the soft limit is lowered. An unprivileged process could not raise the hard limit
         // again, while the soft one may go back up to it.
         lim.rlim_cur = 4096;
         return ::setrlimit(RLIMIT_FSIZE, &lim) == 0;
     },
     [](const TempFolder&) {
         rlimit lim{};
         ::getrlimit(RLIMIT_FSIZE, &lim);
         lim.rlim_cur = lim.rlim_max;
         ::setrlimit(RLIMIT_FSIZE, &lim);
         std::signal(SIGXFSZ, SIG_DFL);
     }},
};

TEST(FileSystem, AFailedWriteLeavesTheOldFileIntact) {
    using D = FileSystem::Durability;
    for (const auto& c : failingWrites)
        for (D durability : {D::Flushed, D::Replaceable}) {
            SCOPED_TRACE(c.what);
            TempFolder dir;
            // The old content is written before the failure is arranged, since this write has to
            // succeed.
            ASSERT_TRUE(FileSystem::writeAllText(dir / "target", "old content"));
            if (!c.arrange(dir)) continue;
            // 64 KiB is well past the 4096-byte limit, so in that case the write breaks off after
            // part of the data.
            bool wrote = FileSystem::writeAllBytes(dir / "target", std::vector<std::uint8_t>(64 * 1024, 'n'),
                                                   durability);
            // Restored before the checks, so that the folder can be cleaned up and test output is
            // not held to the size limit.
            c.restore(dir);
            EXPECT_FALSE(wrote);
            EXPECT_EQ(FileSystem::readAllText(dir / "target"), "old content");
            EXPECT_EQ(FileSystem::listFiles(dir.path()), std::vector<std::string>{"target"});
            // The raw count includes hidden names, so a leftover temporary file would make it 2.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
        }
}

TEST(FileSystem, WriteOverAFolderFailsAndKeepsTheFolder) {
    TempFolder dir;
    ASSERT_TRUE(FileSystem::createDirectory(dir / "sub/keep"));
    EXPECT_FALSE(FileSystem::writeAllText(dir / "sub", "x"));
    EXPECT_TRUE(FileSystem::isDirectory(dir / "sub/keep"));
    EXPECT_EQ(FileSystem::listFiles(dir.path()), std::vector<std::string>{});
}

TEST(FileSystem, FoldersCreateDeleteAndListInNameOrder) {
    TempFolder dir;
    // Creates the missing parents as well.
    ASSERT_TRUE(FileSystem::createDirectory(dir / "a/b/c"));
    EXPECT_TRUE(FileSystem::createDirectory(dir / "a/b/c"));  // already there
    // The names are chosen to show plain character order: "1_10" comes before "1_2" because '1'
    // sorts before '2', and capital "B" before small "a".
    for (const char* name : {"b.png", "a.png", "B.txt", "1_10.png", "1_2.png"})
        ASSERT_TRUE(FileSystem::writeAllText(dir / "a/" + name, name));
    ASSERT_TRUE(FileSystem::createDirectory(dir / "a/z"));
    ASSERT_TRUE(FileSystem::writeAllText(dir / "a/.x.png.hwtmp-1-1", "left by a crash"));
    EXPECT_EQ(FileSystem::listFiles(dir / "a"),
              (std::vector<std::string>{"1_10.png", "1_2.png", "B.txt", "a.png", "b.png"}));
    // Direct children only: "c" lies inside "b" and is not listed.
    EXPECT_EQ(FileSystem::listDirectories(dir / "a"), (std::vector<std::string>{"b", "z"}));
    EXPECT_TRUE(FileSystem::listFiles(dir / "missing").empty());

    EXPECT_FALSE(FileSystem::createDirectory(dir / "a/a.png/sub"));  // a file is in the way
    EXPECT_FALSE(FileSystem::deleteFile(dir / "a/b"));               // a folder, not a file
    EXPECT_TRUE(FileSystem::deleteFile(dir / "a/a.png"));
    // Success means that no such file is there afterwards, so deleting twice is fine.
    EXPECT_TRUE(FileSystem::deleteFile(dir / "a/a.png"));  // already gone
    EXPECT_FALSE(FileSystem::isFile(dir / "a/a.png"));
    EXPECT_TRUE(FileSystem::deleteDirectory(dir / "a"));
    EXPECT_FALSE(FileSystem::exists(dir / "a"));
    EXPECT_TRUE(FileSystem::exists(dir.path()));
}

TEST(FileSystem, StaleTempFilesOfInterruptedWritesAreRemovedAndNothingElse) {
    TempFolder dir;
    // The child ends at once and waitpid collects it. Until then it would be a zombie and its id
    // would still be in use.
    const pid_t gone = ::fork();  // a process id that is surely gone
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    // A forked child runs the same executable, which is how its id passes for a second instance;
    // pause keeps it alive.
    const pid_t writer = ::fork();  // a live process of this program, as a second instance would be
    if (writer == 0) {
        ::pause();
        ::_exit(0);
    }
    // exec changes the program but keeps the process id. The 30 seconds bound its life should the
    // test never reach the kill.
    const pid_t stranger = ::fork();  // a live process of another program, as a reused id would be
    if (stranger == 0) {
        ::execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
        ::_exit(1);
    }
    // Before the exec, the child's /proc entry still points to this program. Waits up to 200 times
    // 5 ms, about a second.
    for (int i = 0; i < 200 && std::filesystem::read_symlink("/proc/" + std::to_string(stranger) + "/exe") ==
                                   std::filesystem::read_symlink("/proc/self/exe");
         ++i)
        ::usleep(5000);  // until the exec has happened
    const std::string dead = std::to_string(gone), own = std::to_string(::getpid()),
                      live = std::to_string(writer), other = std::to_string(stranger);
    ASSERT_TRUE(FileSystem::createDirectory(dir / "User1/ProgressArts/Animal"));
    // A temporary name is a dot, the target's name, ".hwtmp-", the writer's process id, a dash and
    // a number. A name that lacks any of these is left alone, even if its id is dead.
    const struct {
        std::string file;
        bool removed;
    } cases[] = {{".prefs.json.hwtmp-" + dead + "-0", true},
                 {".Version.hwtmp-" + other + "-0", true},  // its id now runs another program
                 {"User1/ProgressArts/Animal/.1_1.png.hwtmp-" + dead + "-12", true},
                 {".Version.hwtmp-" + own + "-3", false},     // this process may be writing it
                 {".Settings.hwtmp-" + live + "-0", false},   // a live writer, written just now
                 {"prefs.json.hwtmp-" + dead + "-0", false},  // not our pattern: no leading dot
                 {".x.hwtmp-" + dead + "-", false},
                 {".x.hwtmp-abc-0", false},
                 {"1_1.png", false}};
    for (const auto& c : cases) ASSERT_TRUE(FileSystem::writeAllText(dir / c.file, "x"));
    // Kept out of the table because it needs a changed time: age makes it stale although its
    // writer lives.
    const std::string old = "User1/.Old.hwtmp-" + live + "-0";  // a live writer, but untouched for an hour
    ASSERT_TRUE(FileSystem::writeAllText(dir / old, "x"));
    std::filesystem::last_write_time(dir / old,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

    // The two are the dead writer's prefs.json and the file whose id now belongs to another
    // program; the nested one waits for the recursive call.
    EXPECT_EQ(FileSystem::removeStaleTempFiles(dir.path(), false), 2);  // the top folder only
    EXPECT_TRUE(FileSystem::exists(dir / cases[2].file));
    // Removes the dead writer's file two folders down and the hour-old one.
    EXPECT_EQ(FileSystem::removeStaleTempFiles(dir / "User1", true), 2);
    for (const auto& c : cases) EXPECT_EQ(FileSystem::exists(dir / c.file), !c.removed) << c.file;
    EXPECT_FALSE(FileSystem::exists(dir / old));
    EXPECT_EQ(FileSystem::removeStaleTempFiles(dir / "missing", true), 0);
    // Killed and then collected, so no child outlives the test as a process or a zombie.
    for (pid_t p : {writer, stranger}) {
        ::kill(p, SIGKILL);
        ::waitpid(p, nullptr, 0);
    }
}

TEST(FileSystem, CombineJoinsWithOneSlash) {
    EXPECT_EQ(FileSystem::combine("a", "b"), "a/b");
    // A leading slash on the second part does not make it replace the first, as it would with
    // std::filesystem's own "/" operator.
    EXPECT_EQ(FileSystem::combine("a/", "/b"), "a/b");
    EXPECT_EQ(FileSystem::combine("", "b"), "b");
    EXPECT_EQ(FileSystem::combine("a", ""), "a");
}

TEST(FileSystem, PlainNamesAreOnePathComponent) {
    for (const char* good : {"Animal", "1_1", "My Pictures", "a..b", ".hidden", "x:y"})
        EXPECT_TRUE(FileSystem::isPlainName(good)) << good;
    // These are string views because the last one needs its length of 3: taken as a C string it
    // would end at the zero byte and pass as "a". A backslash is refused although Linux allows it
    // in names.
    for (std::string_view bad : {std::string_view(""), std::string_view("."), std::string_view(".."),
                                 std::string_view("../x"), std::string_view("a/b"), std::string_view("/abs"),
                                 std::string_view("a\\b"), std::string_view("a\0b", 3)})
        EXPECT_FALSE(FileSystem::isPlainName(bad)) << bad;
}

}  // namespace
