#pragma once
// The world drawables in drawing order: one list per sorting order (ascending), each in creation
// order. The newest drawable is appended; an older one (re-enabled, or moved to another sorting
// order) waits at the list's end and is merged in before the next walk; a removal leaves a hole that
// keeps its key. So a frame walks the drawables without sorting, and a change costs about a merge.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class WorldDrawable;

class DrawOrderIndex {
public:
    void add(WorldDrawable* drawable);
    void remove(WorldDrawable* drawable);
    // The drawable's sorting order changed: file it under the new one.
    void refile(WorldDrawable* drawable);
    // Forgets every drawable (they are told they are no longer registered).
    void clear();
    std::size_t size() const { return count_; }

    // Visits every drawable in drawing order.
    template <typename F>
    void forEach(F&& f) {
        for (Layer& layer : layers_) {
            tidy(layer);
            for (const Entry& e : layer.items)
                if (e.drawable) f(e.drawable);
        }
    }

private:
    struct Entry {
        std::uint64_t creation;
        WorldDrawable* drawable;  // null: a hole
    };
    struct Layer {
        int order = 0;
        std::vector<Entry> items;  // [0, sorted) in creation order, then the ones waiting to be merged
        std::size_t sorted = 0;
        std::size_t holes = 0;
    };
    Layer& layerFor(int order);
    void tidy(Layer& layer);

    std::vector<Layer> layers_;  // ascending order
    std::size_t count_ = 0;
};

}  // namespace engine
