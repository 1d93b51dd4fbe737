#include "game/endscreen/EndScreenFigures.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/Text.h"
#include "game/board/BoardModel.h"

namespace hueworks {

namespace {
constexpr const char* kDot = "  \xC2\xB7  ";
}

std::string EndScreenFigures::duration(float seconds) {
    const long total = std::lround(std::max(0.f, seconds));
    if (total < 60) return fmt::format("{} s", total);
    if (total < 3600) return fmt::format("{} min {} s", total / 60, total % 60);
    return fmt::format("{} h {:02} min", total / 3600, total % 3600 / 60);
}

std::string EndScreenFigures::line(int cells, int colours, float seconds, bool resumed) {
    std::string out = fmt::format("{} {}{}{} {}", cells, cells == 1 ? "cell" : "cells", kDot, colours,
                                  colours == 1 ? "colour" : "colours");
    if (seconds >= 0) out += kDot + duration(seconds) + (resumed ? " this time" : "");
    return out;
}

// Refreshed while shown: the figures are cheap and the end screen can open before the last cell's time
// is known (a finished picture opened again never has one).
void EndScreenFigures::update() {
    if (!board || !text) return;
    const BoardModel& b = *board;
    const int colours = std::max(0, static_cast<int>(b.grid().listColor.size()) - 1);
    const float seconds = b.finishedAt() >= 0 ? b.finishedAt() - b.openedAt() : -1;
    const std::string shown = line(b.colourableCount(), colours, seconds, b.paintedAtStart() > 0);
    if (text->text() != shown) text->setText(shown);
}

}  // namespace hueworks
