#pragma once
// How a popup's panel animates when it opens and closes.
namespace TamberCommon {

struct PopupAdvancedConfig {
    bool animScaleWhenShow = true;
    bool animScaleWhenClose = true;
    float timeAnimScaleShow = 0.3f;
    float timeAnimScaleClose = 0.2f;
};

}  // namespace TamberCommon
