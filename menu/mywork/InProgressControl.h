#pragma once
// The My Work grid of started pictures: progress images not in their category's finished list.
#include "menu/mywork/MyWorkGrid.h"

namespace hueworks {

class InProgressControl : public MyWorkGrid {
protected:
    bool lists(bool finished) const override { return !finished; }
};

}  // namespace hueworks
