#pragma once
// Where the player's data lives: the command line's folder, else $XDG_DATA_HOME/hueworks, else
// ~/.local/share/hueworks.
#include <string>
#include <string_view>

namespace engine {

class DataPaths {
public:
    static constexpr std::string_view kAppFolder = "hueworks";

    // cliDir wins when not empty. A relative $XDG_DATA_HOME is ignored, as the XDG rules say.
    static std::string resolve(std::string_view cliDir = {});
};

}  // namespace engine
