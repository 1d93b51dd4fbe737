#pragma once
// The update popup's two buttons: Cancel hides it; Update opens the app's store page (a deployment
// setting) and quits the app.
#include "engine/core/Behaviour.h"

namespace hueworks {

class VersionChecker : public engine::Behaviour {
public:
    void cancelBtn();
    void updateBtn();
};

}  // namespace hueworks
