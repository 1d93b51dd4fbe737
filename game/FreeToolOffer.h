#pragma once
// The free booster offered after a finished picture, shown by the layer that keeps the offer.
namespace hueworks {

class FreeToolOffer {
public:
    virtual ~FreeToolOffer() = default;
    virtual void showFreeTool() = 0;
};

}  // namespace hueworks
