#pragma once
// A home screen with a title block over a scrolling list (laid out by UIManager): the shape the
// Achievements, My Work and Settings screens share. Their own builders fill the list.
#include <string>

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace hueworks {

class UIManager;

struct TitledScreenParts {
    engine::RectTransform* root = nullptr;
    engine::RectTransform* body = nullptr;
    engine::RectTransform* listContent = nullptr;
    engine::Text* title = nullptr;
    engine::Text* description = nullptr;
    UIManager* layout = nullptr;
};

class TitledScreen {
public:
    static TitledScreenParts build(engine::Transform* parent, const std::string& title,
                                   const std::string& description);
    // A centred icon and message in the body, for a list with nothing to show yet.
    static void emptyState(const TitledScreenParts& parts, unsigned iconCodePoint,
                           const std::string& message);
};

}  // namespace hueworks
