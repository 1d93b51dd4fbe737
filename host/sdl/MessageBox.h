#pragma once
// A dialog the desktop shows on its own, with no window of the game's: for a run that must stop before
// it opens one. It waits for the player's OK.
#include <string>

namespace hueworks::host {

// False when no dialog can be shown here (no display); the caller has said it elsewhere too.
bool showErrorDialog(const std::string& title, const std::string& text);

}  // namespace hueworks::host
