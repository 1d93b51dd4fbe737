#pragma once
// Values made once and reused (drawn sprites and the like), kept by the current engine as one of its
// modules: two engines never share them, and they go when the engine (and its renderer) ends. The Tag
// type keeps apart caches that happen to have the same key and value types.
#include <map>

#include "engine/core/Engine.h"

namespace engine {

template <typename Tag, typename Key, typename Value>
class EngineCache final : public EngineModule {
public:
    // The current engine's value for key, made by make() on its first use. With no engine running
    // nothing is kept: every call makes a fresh value.
    template <typename Make>
    static Value fetch(const Key& key, Make&& make) {
        Engine* engine = Engine::currentOrNull();
        if (!engine) return make();
        auto& values = engine->get<EngineCache>().values_;
        auto it = values.find(key);
        if (it == values.end()) it = values.emplace(key, make()).first;
        return it->second;
    }
    std::size_t size() const { return values_.size(); }

private:
    std::map<Key, Value> values_;
};

}  // namespace engine
