#pragma once
// Reconnection delays as the reference client grows them: 1 s doubling per attempt, randomised by
// half either way, capped at 5 s; the attempt count resets after a successful reconnection.
#include <chrono>

namespace platform {

class ReconnectBackoff {
public:
    struct Settings {
        std::chrono::milliseconds min{1000};
        std::chrono::milliseconds max{5000};
        double randomization = 0.5;
    };

    ReconnectBackoff() = default;
    explicit ReconnectBackoff(Settings s) : settings_(s) {}

    // random01 is a uniform draw in [0, 1); counts one attempt.
    std::chrono::milliseconds next(double random01);
    void reset() { attempts_ = 0; }
    int attempts() const { return attempts_; }

private:
    Settings settings_;
    int attempts_ = 0;
};

}  // namespace platform
