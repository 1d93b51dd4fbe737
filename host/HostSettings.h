#pragma once
// What a host takes from the program: the headless time step and the screen size asked for.

namespace hueworks::host {

struct HostSettings {
    double fixedDt = 1.0 / 60.0;
    int screenWidth = 0;  // 0: 1080x1920 headless, 540x960 windowed
    int screenHeight = 0;
    bool screenGiven() const { return screenWidth > 0 && screenHeight > 0; }
};

}  // namespace hueworks::host
