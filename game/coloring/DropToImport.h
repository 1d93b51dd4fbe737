#pragma once
// A file dropped on the window while a picture is being coloured: the progress is saved and the home
// screen opens, where the import dialog takes the file (GameManager::pendingImport carries it over).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hueworks {

class BoardModel;

class DropToImport : public engine::Behaviour {
public:
    engine::Ref<BoardModel> board;  // saved before the screen is left

protected:
    void update() override;
};

}  // namespace hueworks
