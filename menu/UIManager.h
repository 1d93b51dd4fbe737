#pragma once
// Layout of a titled list screen (title block over a scrolling list of rows) and the reset of the
// achievement badge count, which the achievement rows count up again as they start.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace hueworks {

class UIManager : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> titleBlock;  // the screen's first child when unset
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::RectTransform> body;
    engine::Ref<engine::RectTransform> listContent;

    void layOut();
    // The list content for its rows: (W div 2, -(H div 2)) and (0.2 H + 20) per row.
    static void layOutList(engine::RectTransform& content, int rows);

protected:
    void awake() override;
    void start() override { layOut(); }
};

}  // namespace hueworks
