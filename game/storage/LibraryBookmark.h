#pragma once
// The library's page to show when the home scene is next built: the category of the picture last
// opened or imported in this run, so a player coming home (or starting after an import) finds it. One
// per engine; empty until a picture is opened or imported.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"

namespace hueworks {

class LibraryBookmark : public engine::EngineModule {
public:
    static LibraryBookmark& get() { return engine::Engine::current().get<LibraryBookmark>(); }

    std::string category;
};

}  // namespace hueworks
