/*
 * Writes analytics events to the engine log and hands them, like ad revenue and purchases, to the
 * registered loggers. awake publishes Instance and collects the loggers on its own object;
 * AddLogger appends others. All three sending methods go through forEachLogger, which decides who
 * is still reachable.
 */
#include "sdk/TamberLogger.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Tamber {

engine::Ref<TamberLogger> TamberLogger::Instance;

void TamberLogger::awake() {
    Instance = this;
    engine::GameObject::dontDestroyOnLoad(gameObject());
    for (const auto& component : gameObject()->components())
        if (auto* logger = dynamic_cast<ILogger*>(component.get()))
            loggers.push_back({logger, component.get(), true});
}

// The cast decides how lifetime is tracked: a component gets a Ref that can be tested later, any
// other logger only its raw pointer. Duplicates are not filtered, so a logger added twice receives
// each event twice.
void TamberLogger::AddLogger(ILogger* logger) {
    if (!logger) return;
    auto* component = dynamic_cast<engine::Component*>(logger);
    loggers.push_back({logger, component, component != nullptr});
}

template <typename F>
void TamberLogger::forEachLogger(F&& f) {
    auto snapshot = loggers;  // a logger may add another while it runs
    // Skips a component whose Ref has become empty; a plain logger has no Ref to test.
    for (Entry& e : snapshot)
        if (!e.isComponent || e.component) f(*e.logger);
}

void TamberLogger::Log(const std::string& eventName, const ParamList& parameters) {
    // The replace handler matters because dump throws on invalid UTF-8 by default, which would
    // stop the event before any logger got it.
    engine::Log::info(
        "TamberLogger: eventName={}, params={}", eventName,
        paramsToJson(parameters).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    forEachLogger([&](ILogger& l) { l.Log(eventName, parameters); });
}

void TamberLogger::LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                                const ParamList& otherParameters) {
    forEachLogger([&](ILogger& l) { l.LogAdRevenue(source, revenue, currencyCode, otherParameters); });
}

void TamberLogger::LogIAP(const std::string& productId, double revenue, const std::string& currencyCode,
                          const std::string& receipt, const ParamList& otherParameters) {
    forEachLogger([&](ILogger& l) { l.LogIAP(productId, revenue, currencyCode, receipt, otherParameters); });
}

}  // namespace Tamber
