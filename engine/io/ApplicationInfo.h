#pragma once
// What the program knows about itself: its name, version and folders (given by the program at start-up),
// platform, frame-rate wish, and how it opens web links. Held by the engine as a module; game code reads
// it through Application.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"

namespace engine {

class ApplicationInfo : public EngineModule {
public:
    enum class UrlOpening {
        LogOnly,        // headless runs and tests: the link is recorded and logged
        SystemBrowser,  // desktop: handed to xdg-open
    };

    ApplicationInfo();
    ~ApplicationInfo() override;
    ApplicationInfo(const ApplicationInfo&) = delete;
    ApplicationInfo& operator=(const ApplicationInfo&) = delete;

    // The host sets it from DataPaths. Unset, a private temp folder is made on first use and removed
    // with this module, so a test never touches the player's real data.
    const std::string& persistentDataPath();
    void setPersistentDataPath(std::string path);

    // The program's name (its data and temp folders are named after it) and version: the program
    // gives them at start-up; an engine nobody told is "app", version "".
    std::string name = "app";
    std::string version;
    // Which of the program's editions runs (the program's own word, shown by the driver's dump); "" when
    // it has only one.
    std::string edition;
    std::string platform;      // "Linux" unless the host says otherwise
    std::string iconFile;      // a PNG a window shows as the program's icon; "" for none
    int targetFrameRate = -1;  // -1: the host's default pace
    UrlOpening urlOpening = UrlOpening::LogOnly;
    // The host's answer to "has the system or the player asked to quit?" (a signal, the window's close),
    // asked by long work inside a frame through Application::quitPending.
    std::function<bool()> quitProbe;
    std::chrono::steady_clock::time_point lastQuitProbe{};

    // The packaged assets (the Resources root): the program's choice, else "assets" beside the running
    // program.
    const std::string& assetsFolder();
    void setAssetsFolder(std::string folder);
    static std::string assetsBesideProgram();
    // The folder of the running program's file (links resolved); empty when the system does not say.
    static std::string programFolder();

    // Opens http and https links only (others are refused and logged). Returns whether it was accepted.
    bool openURL(const std::string& url);
    const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }
    static bool isWebUrl(const std::string& url);
    // A file:// URL naming an existing folder by its absolute path (a saved picture's album).
    static bool isLocalFolderUrl(const std::string& url);

    void onFrame(FramePhase phase) override;

private:
    void reapChildren();

    std::string persistentDataPath_;
    std::string ownedTempFolder_;
    std::string assetsFolder_;
    std::string lastOpenedUrl_;
    std::vector<pid_t> children_;
};

}  // namespace engine
