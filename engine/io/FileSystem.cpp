/*
 * Reads and writes whole files so that a reader of a path sees either its old content or its
 * complete new content. Writes first fill a uniquely named temp file beside the target;
 * writeAllBytes then renames it over the target, while createFile publishes it through linkNew and
 * gives up when the name is taken. Reads funnel into readAllBytes, which classifies each failure
 * and may pass a damaged file to keepAside. The two name markers tie the name builders to the name
 * checks, so listings can hide leftovers and removeStaleTempFiles can recognise them.
 */
#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Both the builders and the recognisers of names use these markers; changing one makes files
// already on disk under the old marker look like ordinary files.
constexpr std::string_view kTempMarker = ".hwtmp-";
constexpr std::string_view kAsideMarker = ".corrupt";

// Purely textual: "a/b" gives "a", "/x" gives "/", and a bare "x" gives "." so that the result can
// be opened as a folder.
std::string parentOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// For "/d/save.json" in process 42 the first name is "/d/.save.json.hwtmp-42-0". Staying in the
// target's folder keeps both on one file system, which rename and link require. The process id
// separates processes and the atomic counter separates threads and successive writes; tempWriter
// parses the id back out.
std::string tempPathFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    auto slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + name + std::string(kTempMarker) + std::to_string(::getpid()) + "-" +
           std::to_string(counter++);
}

// write may accept fewer bytes than asked, so the loop advances by what was taken; a signal that
// interrupts it before any byte is written only causes a retry.
bool writeFully(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be opened or synced is not an error.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The data is already in place under its final name by now, so a failure here is not passed on
    // to the caller.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::vector<std::string> listEntries(const std::string& folder, bool wantDirectories) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    if (ec) {
        // A missing folder gives an empty list without a log line; other reasons, such as denied
        // access, are logged and also give an empty list.
        if (ec != std::errc::no_such_file_or_directory)
            Log::warning("cannot list {}: {}", folder, ec.message());
        return names;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) {
            Log::warning("listing {} stopped: {}", folder, ec.message());
            break;
        }
        std::error_code typeEc;
        // Both checks follow symbolic links, so a link to a folder is listed as a folder and a
        // link to a regular file as a file. Separate error codes keep a failed check from ending
        // the listing.
        bool isDir = it->is_directory(typeEc);
        bool isFile = it->is_regular_file(typeEc);
        std::string name = it->path().filename().string();
        if (wantDirectories ? isDir
                            : (isFile && !FileSystem::isTempName(name) && !FileSystem::isKeptAsideName(name)))
            names.push_back(std::move(name));
    }
    // The directory iterator promises no order, so sorting is what makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

namespace {

// The bytes in a fresh temp file beside path, closed (and flushed when asked); its name, or "" with
// errno set and nothing left behind.
std::string writeTemp(const std::string& path, std::span<const std::uint8_t> bytes, bool flush) {
    const std::string temp = tempPathFor(path);
    // O_EXCL makes the open fail if the name exists, even as a symbolic link, so bytes never go
    // into a file that was already there. The final permissions are 0666 less the process's umask.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return {};
    bool ok = writeFully(fd, bytes.data(), bytes.size());
    // The later close and unlink can overwrite errno, so the reason of the first failure is saved
    // here and put back before returning.
    int savedErrno = errno;
    if (ok && flush && ::fsync(fd) != 0) ok = false, savedErrno = errno;
    // Some file systems report a delayed write error only at close, so a failing close also fails
    // the write; it does not replace an earlier reason.
    if (::close(fd) != 0 && ok) ok = false, savedErrno = errno;
    if (ok) return temp;
    ::unlink(temp.c_str());
    errno = savedErrno;
    return {};
}

// Callers may pass null when they don't want the reason. The generic category lets them compare
// the result with std::errc values.
void setError(std::error_code* error, int code) {
    if (error) *error = std::error_code(code, std::generic_category());
}

}  // namespace

bool FileSystem::writeAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                               Durability durability, std::error_code* error) {
    if (path.empty()) {
        Log::error("write refused: empty path");
        setError(error, EINVAL);
        return false;
    }
    const bool flush = durability == Durability::Flushed;
    const std::string temp = writeTemp(path, bytes, flush);
    // The rename swaps the name in one step: until it succeeds the target is untouched, and a
    // process that has the old file open keeps reading the old content. An empty temp name means
    // writeTemp failed and has left its reason in errno.
    if (temp.empty() || ::rename(temp.c_str(), path.c_str()) != 0) {
        // Taken before unlink and the logging, either of which may change errno.
        const int savedErrno = errno;
        if (!temp.empty()) ::unlink(temp.c_str());
        Log::error("cannot write {}: {} (the previous file, if any, is unchanged)", path,
                   std::strerror(savedErrno));
        setError(error, savedErrno);
        return false;
    }
    // Must follow the rename: the file's bytes were flushed in writeTemp, but the new name lives
    // in the folder, which needs its own flush.
    if (flush) syncFolder(parentOf(path));
    return true;
}

bool FileSystem::writeAllText(const std::string& path, std::string_view text, std::error_code* error) {
    return writeAllBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                         Durability::Flushed, error);
}

bool FileSystem::writeAllLines(const std::string& path, const std::vector<std::string>& lines,
                               std::error_code* error) {
    std::string text;
    // The lines "a" and "b" become "a\nb\n", and no lines at all give an empty file. A line that
    // itself contains a line ending comes back from readAllLines as more than one.
    for (const auto& line : lines) text.append(line).push_back('\n');
    return writeAllText(path, text, error);
}

namespace {

// Publishes a written temp file under path unless path exists: a hard link fails on an existing name,
// and where the file system has no hard links a no-replace rename does the same.
int linkNew(const std::string& temp, const std::string& path) {
    // Checking for the path first and renaming afterwards would leave a gap in which another
    // process could create it; link tests and publishes in one step.
    if (::link(temp.c_str(), path.c_str()) == 0) return 0;
    // An existing path gives EEXIST, which is returned from here and becomes NameTaken in
    // createFile. Only errors meaning that a link is not possible here go on to the rename.
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != EMLINK) return errno;
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return 0;
    return errno;
}

}  // namespace

FileSystem::CreateResult FileSystem::createFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                                Durability durability) {
    if (path.empty()) {
        Log::error("create refused: empty path");
        return CreateResult::Failed;
    }
    const bool flush = durability == Durability::Flushed;
    const std::string temp = writeTemp(path, bytes, flush);
    // Zero means published. When writeTemp failed, its errno is read at once, before another call
    // can change it.
    const int code = temp.empty() ? errno : linkNew(temp, path);
    // After a successful link the file has two names, and removing the temp one leaves path
    // holding the content. After a failure this removes the unpublished copy.
    if (!temp.empty()) ::unlink(temp.c_str());  // gone already when it was renamed into place
    // An expected outcome rather than an error, so it is not logged; the caller can try another
    // name.
    if (code == EEXIST) return CreateResult::NameTaken;
    if (code != 0) {
        Log::error("cannot create {}: {}", path, std::strerror(code));
        return CreateResult::Failed;
    }
    if (flush) syncFolder(parentOf(path));
    return CreateResult::Created;
}

namespace {

const char* describe(ReadFailure failure) {
    switch (failure) {
        case ReadFailure::Missing:
            return "missing";
        case ReadFailure::Folder:
            return "a folder, not a file";
        case ReadFailure::NotAFile:
            return "not a regular file (a FIFO, device or socket)";
        case ReadFailure::LinkLoop:
            return "its symbolic links lead in a loop";
        case ReadFailure::TooLarge:
            return "larger than its kind may be";
        case ReadFailure::Unreadable:
            return "unreadable";
    }
    // Reached only for a value outside the enumerators.
    return "unreadable";
}

// ENOTDIR counts as missing because a file stands where a parent folder was expected, so nothing
// can exist below it. Missing matters to readAllBytes, which then neither logs nor moves anything.
ReadFailure failureOfOpen(int code) {
    switch (code) {
        case ENOENT:
        case ENOTDIR:
            return ReadFailure::Missing;
        case ELOOP:
            return ReadFailure::LinkLoop;
        case ENXIO:  // a socket, or a device with nothing behind it
        case ENODEV:
            return ReadFailure::NotAFile;
        default:
            return ReadFailure::Unreadable;
    }
}

// Reads an open regular file whose stat gave size, to at most limit bytes; false with errno when a
// read fails, tooLarge when the file holds more.
bool readOpenFile(int fd, std::size_t size, std::size_t limit, std::vector<std::uint8_t>& out,
                  bool& tooLarge) {
    // The reservation is capped by the limit, whatever size was reported; the extra byte leaves
    // room for the one that proves the file too long.
    out.reserve(std::min(size, limit) + 1);
    std::uint8_t buffer[65536];
    for (;;) {
        // Cannot wrap below zero, because the loop ends as soon as out holds more than limit.
        const std::size_t room = limit - out.size();  // one byte past the limit tells it is over
        // With a limit of 10 and 10 bytes held, room is 0 and one more byte is requested: end of
        // file accepts exactly 10, while an eleventh byte marks the file as too large.
        ssize_t n = ::read(fd, buffer, room == 0 ? 1 : std::min(sizeof buffer, room));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.insert(out.end(), buffer, buffer + n);
        // Returns true because no read failed; the caller must look at tooLarge as well.
        if (out.size() > limit) return tooLarge = true, true;  // it grew past its size, or never ends
    }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> FileSystem::readAllBytes(const std::string& path, ReadLimit limit,
                                                                  ReadFailure* failure) {
    // Shared exit for failures: it stores the reason, stays silent for a missing file, and
    // otherwise logs and, if the limit asks for it, moves the file aside.
    auto fail = [&](ReadFailure why, const std::string& detail) -> std::optional<std::vector<std::uint8_t>> {
        if (failure) *failure = why;
        if (why == ReadFailure::Missing) return std::nullopt;
        Log::warning("cannot read {}: {}", path, detail.empty() ? describe(why) : detail);
        // Unreadable covers such things as denied access or a disk error, which say nothing about
        // the content, so the file stays where it is.
        if (limit.keepDamagedAside && why != ReadFailure::Unreadable) keepAside(path);
        return std::nullopt;
    };
    // Non-blocking: opening a FIFO would otherwise wait for a writer before fstat could refuse it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return fail(failureOfOpen(errno), errno == ELOOP ? "" : std::strerror(errno));
    struct stat st {};
    std::vector<std::uint8_t> out;
    bool tooLarge = false;
    // The check is made on the open descriptor, not on the path, so it describes the very file
    // that is read even if the path is replaced meanwhile.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const auto size = static_cast<std::size_t>(st.st_size);
    // The tests run left to right, so nothing is read from a file that is not regular or already
    // reports too large a size. The result is then false without a read error, which is why those
    // cases are handled below before Unreadable.
    const bool read =
        regular && size <= limit.maxBytes && readOpenFile(fd, size, limit.maxBytes, out, tooLarge);
    // Kept for the Unreadable message, since close may change errno.
    const int code = errno;
    ::close(fd);
    if (!regular) return fail(S_ISDIR(st.st_mode) ? ReadFailure::Folder : ReadFailure::NotAFile, "");
    if (size > limit.maxBytes || tooLarge)
        return fail(ReadFailure::TooLarge,
                    tooLarge ? fmt::format("more than the {} bytes it may hold", limit.maxBytes)
                             : fmt::format("{} bytes, more than the {} it may hold", size, limit.maxBytes));
    if (!read) return fail(ReadFailure::Unreadable, std::strerror(code));
    return out;
}

std::optional<std::string> FileSystem::readAllText(const std::string& path, ReadLimit limit,
                                                   ReadFailure* failure) {
    auto bytes = readAllBytes(path, limit, failure);
    if (!bytes) return std::nullopt;
    static constexpr std::uint8_t bom[] = {0xEF, 0xBB, 0xBF};
    auto begin = bytes->begin();
    // The size test comes first so that the comparison never runs past the end of a shorter file.
    if (bytes->size() >= 3 && std::equal(bom, bom + 3, begin)) begin += 3;
    return std::string(begin, bytes->end());
}

std::optional<std::vector<std::string>> FileSystem::readAllLines(const std::string& path, ReadLimit limit,
                                                                 ReadFailure* failure) {
    auto text = readAllText(path, limit, failure);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

std::string FileSystem::keepAside(const std::string& path) {
    for (int n = 0; n < 100; ++n) {
        // For "save.json" the names tried are "save.json.corrupt", "save.json.corrupt.1" and so on
        // up to ".99". isKeptAsideName must accept each form built here.
        const std::string aside = path + std::string(kAsideMarker) + (n == 0 ? "" : "." + std::to_string(n));
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            Log::warning("kept the damaged {} aside as {}", path, aside);
            return aside;
        }
        // An earlier damaged copy holds this name and must survive, so the next number is tried.
        if (errno == EEXIST) continue;
        // A file system without no-replace renames: a plain one, to a name nothing holds.
        struct stat st {};
        if ((errno == EINVAL || errno == ENOSYS) && ::lstat(aside.c_str(), &st) != 0 &&
            ::rename(path.c_str(), aside.c_str()) == 0) {
            Log::warning("kept the damaged {} aside as {}", path, aside);
            return aside;
        }
        // Another process may have moved or deleted the file first; that leaves nothing to keep,
        // so no error is logged.
        if (errno == ENOENT) return {};  // nothing there any more
        break;
    }
    Log::error("cannot keep the damaged {} aside: {}", path, std::strerror(errno));
    return {};
}

std::vector<std::string> FileSystem::splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Skips the second half of "\r\n" so that the pair ends one line: "a\r\nb" gives "a" and
        // "b", while "a\n\nb" keeps the empty line between them.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Adds a last line that has no ending; text that ends with a line ending has start at its size
    // and adds nothing.
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

bool FileSystem::exists(const std::string& path) {
    std::error_code ec;
    // The error-code overload keeps the check from throwing; a path that cannot be examined counts
    // as not existing.
    return !path.empty() && fs::exists(path, ec);
}

bool FileSystem::isFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool FileSystem::isDirectory(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

std::optional<FileStamp> FileSystem::stamp(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // Whole seconds and the nanosecond remainder are joined into one number: 5 s and 20 ns give
    // 5,000,000,020. The widening comes before the multiplication so that the product is computed
    // in 64 bits.
    const std::int64_t ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return FileStamp{static_cast<std::uintmax_t>(st.st_size), ns, static_cast<std::uint64_t>(st.st_ino)};
}

bool FileSystem::createDirectory(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // Success is judged by what is there now, so an already existing folder, or one another
    // process made at the same moment, counts as created.
    if (isDirectory(path)) return true;
    Log::error("cannot create folder {}: {}", path, ec ? ec.message() : "a file is in the way");
    return false;
}

bool FileSystem::deleteDirectory(const std::string& path) {
    if (path.empty()) return false;
    // Nothing at the path counts as done, but a file there is left alone and gives false.
    if (!isDirectory(path)) return !exists(path);
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) Log::error("cannot delete folder {}: {}", path, ec.message());
    return !exists(path);
}

bool FileSystem::deleteFile(const std::string& path) {
    if (path.empty()) return false;
    if (isDirectory(path)) {
        Log::warning("deleteFile refused: {} is a folder", path);
        return false;
    }
    // ENOENT is accepted so that two callers deleting the same file both succeed.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    Log::error("cannot delete {}: {}", path, std::strerror(errno));
    return false;
}

std::vector<std::string> FileSystem::listFiles(const std::string& folder) {
    return listEntries(folder, false);
}

std::vector<std::string> FileSystem::listDirectories(const std::string& folder) {
    return listEntries(folder, true);
}

std::string FileSystem::combine(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    std::string out(a);
    if (out.back() != '/') out.push_back('/');
    // An absolute b is placed under a instead of replacing it: "a/" and "/b" give "a/b". Only one
    // leading slash is dropped.
    out.append(b.front() == '/' ? b.substr(1) : b);
    return out;
}

bool FileSystem::isPlainName(std::string_view name) {
    // The explicit length of 3 is needed to include the NUL, which would otherwise end the
    // literal.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool FileSystem::isTempName(std::string_view fileName) {
    return !fileName.empty() && fileName.front() == '.' &&
           fileName.find(kTempMarker) != std::string_view::npos;
}

bool FileSystem::isKeptAsideName(std::string_view fileName) {
    const auto at = fileName.rfind(kAsideMarker);
    // A name that is nothing but the marker has no original file name in front of it, so it is not
    // a kept copy.
    if (at == std::string_view::npos || at == 0) return false;
    std::string_view tail = fileName.substr(at + kAsideMarker.size());
    if (tail.empty()) return true;
    // "a.corrupt.12" passes, while "a.corrupt." and "a.corrupt.txt" do not and stay visible in
    // listings.
    return tail.size() > 1 && tail.front() == '.' &&
           std::all_of(tail.begin() + 1, tail.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

// The writer's process id of ".<name>.hwtmp-<pid>-<n>", or 0 when the name is not exactly of that form.
long tempWriter(std::string_view name) {
    if (!FileSystem::isTempName(name)) return 0;
    // For ".save.json.hwtmp-42-7" the tail is "42-7" and the result 42. The last marker is used
    // because the target's own name might contain one too.
    std::string_view tail = name.substr(name.rfind(kTempMarker) + kTempMarker.size());
    const auto dash = tail.find('-');
    auto digits = [](std::string_view s) {
        // At most 11 digits keep stol within range where long has 64 bits, so an overlong number
        // is rejected instead of throwing.
        return !s.empty() && s.size() < 12 &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos || !digits(tail.substr(0, dash)) || !digits(tail.substr(dash + 1)))
        return 0;
    return std::stol(std::string(tail.substr(0, dash)));
}

// A temp file of a live process may be mid-write; one untouched for this long is left over all the same.
// Process ids are reused: a live process running another program is not the writer.
bool mayBeInUse(long pid, const fs::directory_entry& entry) {
    // Another thread of this process may be writing it, so its own files are kept whatever their
    // age.
    if (pid == ::getpid()) return true;
    // Signal 0 delivers nothing and only tests for the process. Only ESRCH proves it gone; a
    // refusal for lack of permission means it exists.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
    std::error_code writerError, selfError;
    const auto writer = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", writerError);
    const auto self = fs::read_symlink("/proc/self/exe", selfError);
    // Decides only when both links could be read; otherwise the file's age settles it.
    if (!writerError && !selfError && writer != self) return false;
    std::error_code ec;
    const auto age = fs::file_time_type::clock::now() - entry.last_write_time(ec);
    return !ec && age < std::chrono::minutes(10);
}

}  // namespace

int FileSystem::removeStaleTempFiles(const std::string& folder, bool recursive) {
    if (!isDirectory(folder)) return 0;
    int removed = 0;
    auto visit = [&](const fs::directory_entry& entry) {
        // Separate from the walk's error code below, so trouble with one entry does not end the
        // walk.
        std::error_code ec;
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) return;
        const long pid = tempWriter(entry.path().filename().string());
        // Zero marks a name that is not of the temp pattern; such files are never removed.
        if (pid <= 0 || mayBeInUse(pid, entry)) return;
        // remove reports false when the file has already gone, so only files deleted by this call
        // are counted.
        if (fs::remove(entry.path(), ec)) ++removed;
    };
    std::error_code ec;
    if (recursive) {
        // The walk stops at the first iteration error, and the count still covers what was removed
        // before it. Symbolic links to folders are not followed by default.
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            visit(*it);
    } else {
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) visit(*it);
    }
    if (removed > 0) Log::info("removed {} temp file(s) of interrupted writes under {}", removed, folder);
    return removed;
}

}  // namespace engine
