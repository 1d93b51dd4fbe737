/*
 * Holds the program's folders and hands links to the desktop's opener. Folders are resolved on
 * first use unless set beforehand; a data folder made here as a temporary one is also removed
 * here. Links are checked, recorded, then either logged or passed to a child process. Child ids
 * are kept until onFrame or the destructor collects those that have exited.
 */
#include "engine/io/ApplicationInfo.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Prefs.h"
#include "engine/log/Log.h"

extern char** environ;

namespace engine {
namespace {

// Only s is lowered, so the prefix must be given in lower case. The cast matters because tolower
// is undefined for negative char values.
bool startsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// xdg-open with the link as its only argument: no shell ever parses it.
pid_t spawnBrowser(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Gives the child an empty standard input, so it cannot read from the program's terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = -1;
    // The error comes back as the return value, not in errno, hence strerror(rc).
    int rc = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::warning("cannot open {}: xdg-open did not start ({})", url, std::strerror(rc));
        return -1;
    }
    return pid;
}

}  // namespace

ApplicationInfo::ApplicationInfo() : platform("Linux") {}

// Does not wait for children still running. Only a temporary folder made by this object is
// deleted, never one set by the host.
ApplicationInfo::~ApplicationInfo() {
    reapChildren();
    if (!ownedTempFolder_.empty()) FileSystem::deleteDirectory(ownedTempFolder_);
}

const std::string& ApplicationInfo::persistentDataPath() {
    if (persistentDataPath_.empty()) {
        std::error_code ec;
        std::filesystem::path folder = std::filesystem::temp_directory_path(ec) / (name + "-data-XXXXXX");
        std::string pattern = folder.string();
        // mkdtemp creates the folder and replaces the X's in the buffer itself, so the final name
        // is read back from pattern.
        if (::mkdtemp(pattern.data())) {
            persistentDataPath_.assign(pattern.c_str());
            ownedTempFolder_ = persistentDataPath_;
            Log::info("no data folder set; using the temporary {}", persistentDataPath_);
        } else {
            persistentDataPath_.assign(1, '.');
            Log::error("no data folder set and no temporary one could be made; using the current folder");
        }
    }
    return persistentDataPath_;
}

void ApplicationInfo::setPersistentDataPath(std::string path) {
    // Passing the temporary folder's own path keeps it; any other path means it is no longer
    // needed.
    if (!ownedTempFolder_.empty() && path != ownedTempFolder_) {
        FileSystem::deleteDirectory(ownedTempFolder_);
        ownedTempFolder_.clear();
    }
    persistentDataPath_ = std::move(path);
    // The engine's preference store moves along, so nothing is saved into a removed folder.
    if (Engine::hasCurrent() && Engine::current().find<ApplicationInfo>() == this)
        if (auto* prefs = Engine::current().find<PreferenceStore>(); prefs && prefs->followsDataFolder)
            prefs->open(FileSystem::combine(persistentDataPath_, Prefs::kFileName));
}

const std::string& ApplicationInfo::assetsFolder() {
    if (assetsFolder_.empty()) assetsFolder_ = assetsBesideProgram();
    return assetsFolder_;
}

void ApplicationInfo::setAssetsFolder(std::string folder) {
    assetsFolder_ = std::move(folder);
}

// Falls back to a path relative to the working directory when the program's folder is unknown.
std::string ApplicationInfo::assetsBesideProgram() {
    const std::string folder = programFolder();
    return folder.empty() ? std::string("assets") : FileSystem::combine(folder, "assets");
}

std::string ApplicationInfo::programFolder() {
    std::error_code ec;
    // On Linux this link names the running executable: /opt/game/bin gives /opt/game.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

// Spaces and control characters are refused anywhere in the link. The unsigned cast lets bytes
// from 0x80 up pass; as negative chars they would count as below 0x20.
bool ApplicationInfo::isWebUrl(const std::string& url) {
    bool web = startsWithNoCase(url, "https://") || startsWithNoCase(url, "http://");
    return web && std::none_of(url.begin(), url.end(),
                               [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

bool ApplicationInfo::isLocalFolderUrl(const std::string& url) {
    if (!startsWithNoCase(url, "file://")) return false;
    const std::string path = url.substr(7);
    bool plain = !path.empty() && path.front() == '/' && std::none_of(path.begin(), path.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    return plain && FileSystem::isDirectory(path);
}

bool ApplicationInfo::openURL(const std::string& url) {
    if (!isWebUrl(url) && !isLocalFolderUrl(url)) {
        Log::warning(
            "openURL refused: only http and https links and existing local folders are opened ('{}')", url);
        return false;
    }
    // Recorded before the mode is checked, so LogOnly also updates it; refused links do not.
    lastOpenedUrl_ = url;
    if (urlOpening == UrlOpening::LogOnly) {
        Log::info("openURL {}", url);
        return true;
    }
    // A failed start must not be stored: waitpid with -1 would collect any child of the process.
    if (pid_t pid = spawnBrowser(url); pid > 0) children_.push_back(pid);
    return true;
}

void ApplicationInfo::onFrame(FramePhase phase) {
    if (phase == FramePhase::EndOfFrame && !children_.empty()) reapChildren();
}

void ApplicationInfo::reapChildren() {
    // With WNOHANG, 0 means still running, so the id is kept. An exited child returns its id and
    // an error returns -1; both are dropped.
    std::erase_if(children_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
