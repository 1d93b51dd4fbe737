#pragma once
// The ads facade (caps, remove-ads and free-ads switches, analytics of every shown ad).
namespace Tamber {

class TamberAdsSdk {
public:
    static void InitAds();
};

}  // namespace Tamber
