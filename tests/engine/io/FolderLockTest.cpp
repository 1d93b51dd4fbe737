/*
 * Checks that a folder has one lock holder at a time, across processes and inside one, and that
 * odd entries in the lock file's place do not stop a take. Each take returns an outcome with the
 * lock, and the folder stays locked while that result lives.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/io/FolderLock.h"
#include "tests/engine/io/TempFolder.h"

using engine::FolderLock;
using testing_support::TempFolder;

TEST(FolderLock, HeldUntilItsHolderEndsHoweverItEnds) {
    TempFolder dir;
    // The child reports through this pipe. The parent's read blocks until then, so its own take
    // cannot come first.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        // Kept in a named variable so the lock lasts while the child pauses; a temporary would let
        // go at once.
        auto mine = FolderLock::take(dir.path());
        const char ok = mine.outcome == FolderLock::Outcome::Taken ? 'y' : 'n';
        [[maybe_unused]] auto n = ::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    auto second = FolderLock::take(dir.path());
    EXPECT_EQ(second.outcome, FolderLock::Outcome::HeldByOther);
    EXPECT_EQ(second.detail, "process " + std::to_string(holder));
    EXPECT_FALSE(second.lock);

    ::kill(holder, SIGKILL);  // a kill lets go of it as a clean exit does
    ::waitpid(holder, nullptr, 0);
    auto after = FolderLock::take(dir.path());
    EXPECT_EQ(after.outcome, FolderLock::Outcome::Taken);
    EXPECT_EQ(FolderLock::take(dir.path()).outcome, FolderLock::Outcome::HeldByOther);  // even in one process
    after.lock.reset();
    // The result is a temporary, so this lock is released again at the end of the statement.
    EXPECT_EQ(FolderLock::take(dir.path()).outcome, FolderLock::Outcome::Taken);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(FolderLock, WhatIsNotAPlainLockFileIsKeptAsideForAFreshOne) {
    // The link's target does not exist, so following it while creating the lock file would make
    // "elsewhere" appear.
    for (bool fifo : {false, true}) {
        TempFolder dir;
        const std::string path = dir / FolderLock::kFileName;
        if (fifo)
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else
            std::filesystem::create_symlink(dir / "elsewhere", path);
        const auto attempt = FolderLock::take(dir.path());  // returns at once, never waits on the FIFO
        EXPECT_EQ(attempt.outcome, FolderLock::Outcome::Taken) << fifo;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) << fifo;
        EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));  // the link was not followed
        // symlink_status is needed because the moved link dangles, and a plain exists on it would
        // say false.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".corrupt")));
    }
    EXPECT_EQ(FolderLock::take("/nonexistent/folder").outcome, FolderLock::Outcome::Unavailable);
}
