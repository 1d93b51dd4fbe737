#pragma once
// The engine's gallery service: the saver the game keeps pictures through (the desktop's pictures
// folder by default; a test installs its own).
#include <memory>

#include "engine/core/EngineModule.h"
#include "platform/gallery/IGallerySaver.h"

namespace platform {

class Gallery : public engine::EngineModule {
public:
    Gallery();
    IGallerySaver& saver() { return *saver_; }
    void setSaver(std::unique_ptr<IGallerySaver> saver);

private:
    std::unique_ptr<IGallerySaver> saver_;
};

}  // namespace platform
