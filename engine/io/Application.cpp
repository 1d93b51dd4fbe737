/*
 * Static front for facts and requests that belong to the running engine. Most calls go through
 * info() and fall back to a neutral value when it returns null; quitting and focus ask the engine
 * directly.
 */
#include "engine/io/Application.h"

#include "engine/core/Engine.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Logs an error when no engine runs, so callers for which that is normal test hasCurrent() first.
ApplicationInfo* info() {
    if (!Engine::hasCurrent()) {
        Log::error("Application used with no engine running");
        return nullptr;
    }
    return &Engine::current().get<ApplicationInfo>();
}

}  // namespace

std::string Application::persistentDataPath() {
    auto* a = info();
    return a ? a->persistentDataPath() : std::string();
}

// Works before an engine exists, without an error in the log, by looking beside the program.
std::string Application::dataPath() {
    auto* a = Engine::hasCurrent() ? info() : nullptr;
    return a ? a->assetsFolder() : ApplicationInfo::assetsBesideProgram();
}

std::string Application::version() {
    auto* a = Engine::hasCurrent() ? info() : nullptr;
    return a ? a->version : std::string();
}

std::string Application::platform() {
    auto* a = info();
    return a ? a->platform : std::string("Linux");
}

bool Application::openURL(const std::string& url) {
    auto* a = info();
    return a && a->openURL(url);
}

std::string Application::lastOpenedUrl() {
    auto* a = info();
    return a ? a->lastOpenedUrl() : std::string();
}

void Application::quit() {
    if (Engine::hasCurrent()) Engine::current().quit();
}

bool Application::isQuitting() {
    return Engine::hasCurrent() && Engine::current().quitRequested();
}

// A quit already requested answers at once. Otherwise false may only mean the host was asked too
// recently: after a probe at 0 ms, a call at 30 ms returns false unasked and one at 50 ms probes
// again.
bool Application::quitPending() {
    if (isQuitting()) return true;
    auto* a = info();
    if (!a || !a->quitProbe) return false;
    const auto now = std::chrono::steady_clock::now();
    if (now - a->lastQuitProbe < std::chrono::milliseconds(50)) return false;
    a->lastQuitProbe = now;
    return a->quitProbe();
}

int Application::targetFrameRate() {
    auto* a = info();
    return a ? a->targetFrameRate : -1;
}

void Application::setTargetFrameRate(int fps) {
    if (auto* a = info()) a->targetFrameRate = fps;
}

bool Application::isFocused() {
    return Engine::hasCurrent() && Engine::current().applicationFocused();
}

}  // namespace engine
