/*
 * Turns SIGINT and SIGTERM into a flag that the program polls; the handler itself does nothing
 * more than set it.
 */
#include "host/QuitSignal.h"

#include <csignal>

namespace hueworks::host {
namespace {
volatile std::sig_atomic_t g_quit = 0;
extern "C" void onQuitSignal(int) {
    g_quit = 1;
}
}  // namespace

void installQuitSignals() {
    std::signal(SIGINT, onQuitSignal);
    std::signal(SIGTERM, onQuitSignal);
}

bool quitSignalled() {
    return g_quit != 0;
}

}  // namespace hueworks::host
