#pragma once
// The category list of the library: the remote "libraryCategory" string (or the built-in default,
// stored back so every later reader sees the same list), its split, and which entries name a shipped
// category folder. Entries come from outside, so only plain names (FileSystem::isPlainName) become paths.
#include <string>
#include <string_view>
#include <vector>

namespace hueworks {

class CategoryList {
public:
    static constexpr const char* kDefault =
        "Alphabet,Vuvaruv,Animal,Flower,Xmas,Valentine,Dinosaur,Pixelarts,Tutorial";

    // The list string in use; an empty remote value becomes the default and is written back.
    static std::string current();
    // Trimmed as a whole, split on ","; empty entries stay and entries keep their own blanks.
    static std::vector<std::string> split(std::string_view list);
    // A plain name whose shipped image entry + "/1_1" exists.
    static bool exists(const std::string& entry);
};

}  // namespace hueworks
