#pragma once
// Where the player's data lives: the command line's folder, else $XDG_DATA_HOME/<app>, else
// ~/.local/share/<app>, the folder named after the program.
#include <string>
#include <string_view>

namespace engine {

class DataPaths {
public:
    // cliDir wins when not empty. A relative $XDG_DATA_HOME is ignored, as the XDG rules say.
    static std::string resolve(std::string_view appFolder, std::string_view cliDir = {});
};

}  // namespace engine
