#pragma once
// Starts the analytics and remote-configuration service, sends simple named events, and turns
// the active remote values into RemoteConfig. The service's start-up steps finish on its worker
// thread; only the final load of the record runs on the main thread.
#include <cstdint>
#include <string>

namespace platform {
class IAnalyticsService;
}

namespace Tamber {

class AnalyticsManager {
public:
    static void Init();
    // Only once the service is ready: the event with the one integer parameter "success" = 1.
    static void Log(const std::string& key);
    static void EventLogin();
    static bool analyticsInitialized();

    static std::string GetStringValueConfig(const std::string& key, const std::string& def);
    static std::int32_t GetIntValueConfig(const std::string& key, std::int32_t def);
    static bool GetBoolValueConfig(const std::string& key, bool def);
    static float GetFloatValueConfig(const std::string& key, float def);

    // Main thread: builds RemoteConfig from the active values (nothing when there are none).
    static void LoadRemoteConfig();
    // The engine's analytics service (the local stand-in unless one was installed).
    static platform::IAnalyticsService& service();
};

}  // namespace Tamber
