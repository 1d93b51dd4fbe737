#pragma once
// Named layers 0..31 and masks. The built-in names are fixed; user layers are named at start-up.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerTable {
public:
    LayerTable();
    void define(int layer, std::string name);
    int nameToLayer(std::string_view name) const;  // -1 when unknown
    const std::string& layerToName(int layer) const;

private:
    std::array<std::string, 32> names_;
};

struct LayerMask {
    static constexpr int kEverything = ~0;
    static int getMask(std::initializer_list<std::string_view> names);
    static int nameToLayer(std::string_view name);
    static constexpr bool contains(int mask, int layer) {
        return layer >= 0 && layer < 32 && (mask >> layer) & 1;
    }
};

}  // namespace engine
