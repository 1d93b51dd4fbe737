#pragma once
// Whole-file reads and atomic whole-file writes, folders and sorted listings. A write goes to a
// temp file in the same folder, is flushed to disk and renamed over the target, so a crash or a
// failed write never leaves a half-written file: the old one stays as it was. A read never blocks
// (a FIFO or device in a file's place is refused) and takes at most the limit given for the file's kind.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// What a read may take, and what becomes of a file that breaks the limit.
struct ReadLimit {
    // For readers that name no kind of their own; every reader of the program's files names one.
    static constexpr std::size_t kDefaultMaxBytes = std::size_t{16} << 20;

    std::size_t maxBytes = kDefaultMaxBytes;
    // The program's own file: one that is too large, not a regular file or a link loop is damaged and is
    // kept aside (FileSystem::keepAside), so the next write makes a fresh one and nothing is deleted.
    bool keepDamagedAside = false;

    static constexpr ReadLimit own(std::size_t maxBytes) { return {maxBytes, true}; }
    // Refused past the limit but never moved: someone else's file (an image to import, a system file),
    // or one whose reader keeps a damaged copy where it is.
    static constexpr ReadLimit upTo(std::size_t maxBytes) { return {maxBytes, false}; }
};

// Why a read gave nothing. Missing is silent; the others are logged once by the read.
enum class ReadFailure { Missing, Folder, NotAFile, LinkLoop, TooLarge, Unreadable };

// What a cache of a file's contents checks before it trusts what it read: the size, the time of the last
// change (nanoseconds) and the file's number on its disk (an atomic write makes a new file), equal while
// the file stays as it was.
struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileStamp&) const = default;
};

class FileSystem {
public:
    // Flushed: the file and its folder reach the disk before the write returns, so even a power cut
    // leaves the old file or the new one. Replaceable: renamed into place whole but not flushed, for
    // copies the program can make again (a power cut may leave one empty; no reader sees half a file).
    enum class Durability { Flushed, Replaceable };

    // Writes fail (false + an error line) when the folder is missing; they never create folders. error,
    // when given, gets the reason of a failure (ENOSPC for a full disk, EROFS, EACCES...).
    static bool writeAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                              Durability durability = Durability::Flushed, std::error_code* error = nullptr);
    static bool writeAllText(const std::string& path, std::string_view text,
                             std::error_code* error = nullptr);
    // Each line followed by "\n".
    static bool writeAllLines(const std::string& path, const std::vector<std::string>& lines,
                              std::error_code* error = nullptr);
    // A new file, written whole as writeAllBytes does, that never replaces one: NameTaken when path exists
    // (or appears meanwhile), so concurrent writers of one name never overwrite each other.
    enum class CreateResult { Created, NameTaken, Failed };
    static CreateResult createFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                   Durability durability = Durability::Flushed);

    // nullopt when the file is missing (silent) or cannot be used within limit (logged); failure, when
    // given, says which. Opened without blocking and checked to be a regular file before a byte is read.
    static std::optional<std::vector<std::uint8_t>> readAllBytes(const std::string& path,
                                                                 ReadLimit limit = {},
                                                                 ReadFailure* failure = nullptr);
    // Text reads drop a leading UTF-8 byte-order mark.
    static std::optional<std::string> readAllText(const std::string& path, ReadLimit limit = {},
                                                  ReadFailure* failure = nullptr);
    // Lines end at "\n", "\r\n" or "\r"; a final line ending adds no empty line.
    static std::optional<std::vector<std::string>> readAllLines(const std::string& path, ReadLimit limit = {},
                                                                ReadFailure* failure = nullptr);
    static std::vector<std::string> splitLines(std::string_view text);
    // Renames a damaged file (or whatever is in its place) to <path>.corrupt, else .corrupt.1, ..., never
    // over an earlier one. The new path, or "" (logged) when it could not be moved.
    static std::string keepAside(const std::string& path);

    static bool exists(const std::string& path);  // file or folder
    static bool isFile(const std::string& path);
    static bool isDirectory(const std::string& path);
    // A regular file's stamp, read without opening it; nullopt when it is missing or not a file.
    static std::optional<FileStamp> stamp(const std::string& path);
    // Creates the folder and any missing parents; true when it exists afterwards.
    static bool createDirectory(const std::string& path);
    // Removes the folder and everything in it; true when it is gone afterwards.
    static bool deleteDirectory(const std::string& path);
    // True when the file is gone afterwards (a missing file is not an error).
    static bool deleteFile(const std::string& path);

    // Names (not paths) of the regular files / folders directly inside, in byte order of the name.
    // Temp files left by an interrupted write and damaged files kept aside are not listed.
    static std::vector<std::string> listFiles(const std::string& folder);
    static std::vector<std::string> listDirectories(const std::string& folder);

    // "a" + "/" + "b" without doubling the slash.
    static std::string combine(std::string_view a, std::string_view b);
    // One path component, safe to join onto a folder whatever its source: not empty, not "." or "..",
    // no "/", "\\" or NUL. Names from files, settings or the command line are checked with it.
    static bool isPlainName(std::string_view name);
    // True for the names writeAllBytes uses for its temp files.
    static bool isTempName(std::string_view fileName);
    // True for the names keepAside gives.
    static bool isKeptAsideName(std::string_view fileName);
    // Removes the temp files that interrupted writes left in folder (and below it when recursive): only
    // names of our own pattern, and never one a live writer may still be filling. Returns how many.
    static int removeStaleTempFiles(const std::string& folder, bool recursive);
};

}  // namespace engine
