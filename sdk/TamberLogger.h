#pragma once
// The analytics fan-out: a persistent scene object that passes every event to each ILogger
// component beside it (collected when it is created), plus any added with AddLogger.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/ILogger.h"

namespace Tamber {

class TamberLogger : public engine::Behaviour {
public:
    static engine::Ref<TamberLogger> Instance;

    void Log(const std::string& eventName, const ParamList& parameters);
    void LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                      const ParamList& otherParameters);
    void LogIAP(const std::string& productId, double revenue, const std::string& currencyCode,
                const std::string& receipt, const ParamList& otherParameters);
    // A logger that is not a component of this object must outlive the fan-out.
    void AddLogger(ILogger* logger);
    std::size_t loggerCount() const { return loggers.size(); }

protected:
    void awake() override;

private:
    struct Entry {
        ILogger* logger;
        engine::Ref<engine::Component> component;  // set when the logger is a component
        bool isComponent;
    };
    template <typename F>
    void forEachLogger(F&& f);

    std::vector<Entry> loggers;
};

}  // namespace Tamber
