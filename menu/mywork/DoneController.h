#pragma once
// The My Work grid of finished pictures: progress images named in their category's finished list.
#include "menu/mywork/MyWorkGrid.h"

namespace hueworks {

class DoneController : public MyWorkGrid {
protected:
    bool lists(bool finished) const override { return finished; }
};

}  // namespace hueworks
