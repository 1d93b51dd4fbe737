#pragma once
// Whole-file reads and atomic whole-file writes, folders and sorted listings. A write goes to a
// temp file in the same folder, is flushed to disk and renamed over the target, so a crash or a
// failed write never leaves a half-written file: the old one stays as it was.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileSystem {
public:
    // Flushed: the file and its folder reach the disk before the write returns, so even a power cut
    // leaves the old file or the new one. Replaceable: renamed into place whole but not flushed, for
    // copies the program can make again (a power cut may leave one empty; no reader sees half a file).
    enum class Durability { Flushed, Replaceable };

    // Writes fail (false + an error line) when the folder is missing; they never create folders.
    static bool writeAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                              Durability durability = Durability::Flushed);
    static bool writeAllText(const std::string& path, std::string_view text);
    // Each line followed by "\n".
    static bool writeAllLines(const std::string& path, const std::vector<std::string>& lines);

    // nullopt when the file is missing or unreadable (the latter is logged).
    static std::optional<std::vector<std::uint8_t>> readAllBytes(const std::string& path);
    // Text reads drop a leading UTF-8 byte-order mark.
    static std::optional<std::string> readAllText(const std::string& path);
    // Lines end at "\n", "\r\n" or "\r"; a final line ending adds no empty line.
    static std::optional<std::vector<std::string>> readAllLines(const std::string& path);
    static std::vector<std::string> splitLines(std::string_view text);

    static bool exists(const std::string& path);  // file or folder
    static bool isFile(const std::string& path);
    static bool isDirectory(const std::string& path);
    // Creates the folder and any missing parents; true when it exists afterwards.
    static bool createDirectory(const std::string& path);
    // Removes the folder and everything in it; true when it is gone afterwards.
    static bool deleteDirectory(const std::string& path);
    // True when the file is gone afterwards (a missing file is not an error).
    static bool deleteFile(const std::string& path);

    // Names (not paths) of the regular files / folders directly inside, in byte order of the name.
    // Temp files left by an interrupted write are not listed.
    static std::vector<std::string> listFiles(const std::string& folder);
    static std::vector<std::string> listDirectories(const std::string& folder);

    // "a" + "/" + "b" without doubling the slash.
    static std::string combine(std::string_view a, std::string_view b);
    // One path component, safe to join onto a folder whatever its source: not empty, not "." or "..",
    // no "/", "\\" or NUL. Names from files, settings or the command line are checked with it.
    static bool isPlainName(std::string_view name);
    // True for the names writeAllBytes uses for its temp files.
    static bool isTempName(std::string_view fileName);
    // Removes the temp files that interrupted writes left in folder (and below it when recursive): only
    // names of our own pattern, and never one a live writer may still be filling. Returns how many.
    static int removeStaleTempFiles(const std::string& folder, bool recursive);
};

}  // namespace engine
