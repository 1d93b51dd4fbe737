#pragma once
// The program's own facts and requests, read through the current engine's ApplicationInfo.
#include <string>

namespace engine {

class Application {
public:
    static std::string persistentDataPath();
    // The packaged assets folder (the Resources root).
    static std::string dataPath();
    static std::string version();
    static std::string platform();
    // http/https only; see ApplicationInfo::openURL.
    static bool openURL(const std::string& url);
    static std::string lastOpenedUrl();
    // Asks the host to stop after this frame (behaviours hear onApplicationQuit once).
    static void quit();
    static bool isQuitting();
    // For long work inside one frame: true once a quit was asked for, by the game or by the host (SIGTERM,
    // the window's close), so the work can stop and the frame end. Cheap: the host is asked every 50 ms.
    static bool quitPending();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static bool isFocused();
};

}  // namespace engine
