#include "engine/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/io/FileSystem.h"

namespace engine {
namespace {

// The holder's own words in the lock file: its process id.
std::string holderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string_view id(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.remove_suffix(1);
    return id.empty() ? "another process" : "process " + std::string(id);
}

}  // namespace

namespace {

// The lock file open for locking: no link followed and no wait on a FIFO, so only a plain file is used;
// anything else in its place is kept aside once for a fresh one. -1 with *why when none can be had.
int openLockFile(const std::string& path, std::string* why) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0 && (errno == EROFS || errno == EACCES))
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
        const bool damaged = fd >= 0 || errno == ELOOP;
        *why = path + (damaged ? " is not a regular file" : std::string(": ") + std::strerror(errno));
        if (fd >= 0) ::close(fd);
        if (!damaged || FileSystem::keepAside(path).empty()) break;
    }
    return -1;
}

}  // namespace

FolderLock::Attempt FolderLock::take(const std::string& folder) {
    const std::string path = FileSystem::combine(folder, kFileName);
    std::string why;
    const int fd = openLockFile(path, &why);
    if (fd < 0) return {Outcome::Unavailable, nullptr, why};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        Attempt held{code == EWOULDBLOCK ? Outcome::HeldByOther : Outcome::Unavailable, nullptr,
                     code == EWOULDBLOCK ? holderOf(fd) : path + ": " + std::strerror(code)};
        ::close(fd);
        return held;
    }
    const std::string id = std::to_string(::getpid()) + "\n";
    // The name is for a second program's message only: a lock that cannot hold it holds all the same.
    [[maybe_unused]] const bool named =
        ::ftruncate(fd, 0) == 0 && ::pwrite(fd, id.data(), id.size(), 0) == static_cast<ssize_t>(id.size());
    return {Outcome::Taken, std::unique_ptr<FolderLock>(new FolderLock(fd)), {}};
}

FolderLock::~FolderLock() {
    ::close(fd_);  // lets the lock go; the file stays for the next holder
}

}  // namespace engine
