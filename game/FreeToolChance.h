#pragma once
// The free booster offer's working chance: the bound of the draw after a finished picture, 100 when the
// program starts, shrinking with every picture that brought no offer. Kept for the run, not stored; the
// placement policy names it as its maxRangeClaimPercent. One per engine.
#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"

namespace hueworks {

class FreeToolChance : public engine::EngineModule {
public:
    static FreeToolChance& get() { return engine::Engine::current().get<FreeToolChance>(); }

    float maxRangeClaimPercent = 100;
};

}  // namespace hueworks
