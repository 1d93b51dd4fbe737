#pragma once
// SIGINT and SIGTERM ask the loop to stop, so quit callbacks run and preferences are saved.
namespace hueworks::host {

void installQuitSignals();
bool quitSignalled();

}  // namespace hueworks::host
