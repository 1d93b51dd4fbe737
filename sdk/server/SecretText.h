#pragma once
// Log lines never show a secret whole: tokens and user records are masked before they are written.
#include <string>
#include <string_view>

#include "sdk/server/RecordJson.h"

namespace Tamber {

// Its first 4 characters and "…" when it is at least 8 long, else "…" alone; "null" when absent.
std::string maskSecret(std::string_view secret);
// A copy for the console: "accessToken", "userId" and a user record's "id" masked, and the values
// of every "properties" object replaced by "…" (their keys stay).
com::tamber::sdk::message::Json redactForLog(const com::tamber::sdk::message::Json& j);

}  // namespace Tamber
