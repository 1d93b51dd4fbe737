/*
 * Chooses the folder for the program's data from the first usable source, the caller's folder, an
 * absolute XDG_DATA_HOME or the user's home, and only builds the path without creating or checking
 * it on disk.
 */
#include "engine/io/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return {};
}

}  // namespace

std::string DataPaths::resolve(std::string_view appFolder, std::string_view cliDir) {
    // Taken as given: the app folder's name is not appended here.
    if (!cliDir.empty()) return std::string(cliDir);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return FileSystem::combine(xdg, appFolder);
    std::string home = homeFolder();
    if (home.empty()) {
        Log::warning("no home folder known; keeping data in ./{}", appFolder);
        return std::string(appFolder);
    }
    return FileSystem::combine(FileSystem::combine(home, ".local/share"), appFolder);
}

}  // namespace engine
