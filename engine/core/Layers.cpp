/*
 * Maps layer indices 0 to 31 to names and back, and builds bit masks from names through the
 * current engine's table.
 */
#include "engine/core/Layers.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

LayerTable::LayerTable() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

void LayerTable::define(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        Log::error("layer index {} out of range", layer);
        return;
    }
    // Duplicates are accepted: nameToLayer then returns the lowest index with that name. An empty
    // name makes the layer unfindable.
    names_[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerTable::nameToLayer(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (!names_[i].empty() && names_[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& LayerTable::layerToName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < 32 ? names_[static_cast<std::size_t>(layer)] : none;
}

int LayerMask::nameToLayer(std::string_view name) {
    return Engine::current().layers().nameToLayer(name);
}

int LayerMask::getMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // Unknown names add no bit, so a list of only unknown names gives 0; "Default" and "UI" give 1
    // | 32 = 33.
    for (auto n : names)
        if (int l = nameToLayer(n); l >= 0) mask |= 1 << l;
    return mask;
}

}  // namespace engine
