#pragma once
// One program at a time in a folder: an advisory lock (flock) on the folder's ".lock" file, held for
// the object's life and let go by the system however the process ends (a kill included). Taking it
// never waits, and changes nothing in the folder but the lock file, which names its holder (anything
// else in its place, a link or a FIFO, is kept aside for a fresh one).
#include <memory>
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* kFileName = ".lock";

    enum class Outcome {
        Taken,        // this process holds the folder
        HeldByOther,  // another process does: leave the folder alone
        Unavailable   // no lock can be made there (a read-only folder): nothing can be written either
    };
    struct Attempt {
        Outcome outcome = Outcome::Unavailable;
        std::unique_ptr<FolderLock> lock;  // set when Taken
        std::string detail;                // the holder ("process 1234") or why none could be made
    };

    static Attempt take(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
