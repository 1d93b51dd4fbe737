#pragma once
// The end screen's short line of figures under its title: the picture's cells and colours and, when it
// was finished in this visit, the time it took ("480 cells · 7 colours · 4 min 12 s"; a picture resumed
// from saved progress says "this time", as only this visit's time is known).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace hueworks {

class BoardModel;

class EndScreenFigures : public engine::Behaviour {
public:
    engine::Ref<BoardModel> board;
    engine::Ref<engine::Text> text;

    // The line for a picture of `cells` cells and `colours` colours; seconds < 0 when the time is unknown.
    static std::string line(int cells, int colours, float seconds, bool resumed);
    // "42 s", "4 min 12 s", "1 h 03 min".
    static std::string duration(float seconds);

protected:
    void update() override;
};

}  // namespace hueworks
