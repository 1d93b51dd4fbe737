/*
 * Files each drawable under its sorting order and keeps every list as a prefix ordered by creation
 * key followed by an unordered tail. Adding and removing do as little work as they can and may
 * leave tail entries and holes behind; tidy settles those when forEach is about to walk the list.
 * The layerOrder_ kept in the drawable ties the two ends together: add writes it, and remove uses
 * it to find the right list again.
 */
#include "engine/render/DrawOrderIndex.h"

#include <algorithm>

#include "engine/render/WorldDrawable.h"

namespace engine {

namespace {
// Generic because Entry is private to the class and cannot be named out here; callers pick the
// instance with byCreation<Entry, Entry>.
bool byCreation(const auto& a, const auto& b) {
    return a.creation < b.creation;
}
}  // namespace

// With orders 0 and 5 present, asking for 3 inserts an empty layer between them. An insertion may
// move the other layers, so a reference from an earlier call must not be used afterwards.
DrawOrderIndex::Layer& DrawOrderIndex::layerFor(int order) {
    auto at = std::lower_bound(layers_.begin(), layers_.end(), order,
                               [](const Layer& l, int o) { return l.order < o; });
    if (at == layers_.end() || at->order != order) {
        at = layers_.insert(at, Layer{});
        at->order = order;
    }
    return *at;
}

void DrawOrderIndex::add(WorldDrawable* d) {
    Layer& layer = layerFor(d->drawSortingOrder());
    Entry e{d->drawCreationOrder(), d};
    d->layerOrder_ = layer.order;
    ++count_;
    // The common case, the newest drawable, goes straight to the end.
    if (layer.sorted == layer.items.size() &&
        (layer.items.empty() || layer.items.back().creation < e.creation)) {
        layer.items.push_back(e);
        layer.sorted = layer.items.size();
        return;
    }
    // Re-adding into its own hole (disabled and enabled again before a tidy) needs no merge.
    auto end = layer.items.begin() + static_cast<std::ptrdiff_t>(layer.sorted);
    // Holes keep their creation key, so the search works across them, but only within the sorted
    // prefix.
    auto at = std::lower_bound(layer.items.begin(), end, e, byCreation<Entry, Entry>);
    if (at != end && at->creation == e.creation && !at->drawable) {
        at->drawable = d;
        --layer.holes;
        return;
    }
    bool inOrder = layer.sorted == layer.items.size() && at == end;
    layer.items.push_back(e);
    if (inOrder) layer.sorted = layer.items.size();
}

void DrawOrderIndex::remove(WorldDrawable* d) {
    // The drawable's current sorting order may already have changed, so the one it was filed under
    // decides.
    Layer& layer = layerFor(d->layerOrder_);
    // The newest one leaving (an order set just after creation) leaves no hole.
    if (!layer.items.empty() && layer.items.back().drawable == d) {
        layer.items.pop_back();
        layer.sorted = std::min(layer.sorted, layer.items.size());
        --count_;
        return;
    }
    Entry key{d->drawCreationOrder(), d};
    auto end = layer.items.begin() + static_cast<std::ptrdiff_t>(layer.sorted);
    auto at = std::lower_bound(layer.items.begin(), end, key, byCreation<Entry, Entry>);
    // Not in the prefix, so it can only be waiting in the tail, which has no order to search by.
    if (at == end || at->drawable != d)
        at = std::find_if(end, layer.items.end(), [d](const Entry& e) { return e.drawable == d; });
    if (at == layer.items.end()) return;
    at->drawable = nullptr;
    ++layer.holes;
    --count_;
}

void DrawOrderIndex::refile(WorldDrawable* d) {
    // Must come first: add overwrites layerOrder_, and the old entry could then no longer be
    // found.
    remove(d);
    add(d);
}

void DrawOrderIndex::clear() {
    for (Layer& layer : layers_)
        for (const Entry& e : layer.items)
            if (e.drawable) e.drawable->owner_ = nullptr;
    layers_.clear();
    count_ = 0;
}

void DrawOrderIndex::tidy(Layer& layer) {
    // A few holes are cheaper to skip than to close; many make every walk pay for them.
    bool manyHoles = layer.holes > 64 && layer.holes * 4 > layer.items.size();
    // 65 holes among 259 entries count as many (260 > 259); among 260 they do not.
    if (layer.sorted == layer.items.size() && !manyHoles) return;
    auto mid = layer.items.begin() + static_cast<std::ptrdiff_t>(layer.sorted);
    std::sort(mid, layer.items.end(), byCreation<Entry, Entry>);
    std::inplace_merge(layer.items.begin(), mid, layer.items.end(), byCreation<Entry, Entry>);
    std::erase_if(layer.items, [](const Entry& e) { return !e.drawable; });
    layer.sorted = layer.items.size();
    layer.holes = 0;
}

}  // namespace engine
