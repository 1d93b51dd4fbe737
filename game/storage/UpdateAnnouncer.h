#pragma once
// What the version check calls after an app update: the home scene's announcement panel implements it,
// so the manager needs nothing of the screens above it.
#include "engine/core/Behaviour.h"

namespace hueworks {

class UpdateAnnouncer : public engine::Behaviour {
public:
    virtual void showAnnouncementUpdate() = 0;
};

}  // namespace hueworks
