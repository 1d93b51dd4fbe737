#include "ads/TamberAdsSdk.h"

namespace Tamber {

void TamberAdsSdk::InitAds() {}

}  // namespace Tamber
