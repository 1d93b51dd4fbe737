#pragma once
// A list that costs one pointer while empty: a transform's children (most transforms are leaves). The
// size and capacity live in front of the elements in one pooled block, which grows one slot at a time
// up to four, then doubles. Iterators are element pointers, invalidated by insertions.
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include "engine/core/ObjectPool.h"

namespace engine {

template <typename T>
class PackedList {
public:
    using iterator = T*;
    using const_iterator = const T*;

    PackedList() = default;
    ~PackedList() {
        clear();
        if (block_) pool::deallocate(block_, bytes(block_->cap));
    }
    PackedList(const PackedList&) = delete;
    PackedList& operator=(const PackedList&) = delete;

    std::size_t size() const { return block_ ? block_->size : 0; }
    bool empty() const { return size() == 0; }
    T* data() { return block_ ? items(block_) : nullptr; }
    const T* data() const { return block_ ? items(block_) : nullptr; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    iterator begin() { return data(); }
    iterator end() { return data() + size(); }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }

    void push_back(T value) { insert(end(), std::move(value)); }

    iterator insert(const_iterator pos, T value) {
        const std::size_t at = static_cast<std::size_t>(pos - data());
        const std::size_t n = size();
        if (!block_ || n == block_->cap) grow();
        T* d = items(block_);
        if (at == n) {
            new (d + at) T(std::move(value));
        } else {
            new (d + n) T(std::move(d[n - 1]));
            for (std::size_t i = n - 1; i > at; --i) d[i] = std::move(d[i - 1]);
            d[at] = std::move(value);
        }
        ++block_->size;
        return d + at;
    }

    iterator erase(const_iterator pos) {
        const std::size_t at = static_cast<std::size_t>(pos - data());
        T* d = items(block_);
        for (std::size_t i = at; i + 1 < block_->size; ++i) d[i] = std::move(d[i + 1]);
        d[--block_->size].~T();
        return d + at;
    }

    // Empties the list front to back; each slot reads empty before its element is destroyed.
    void clear() {
        if (!block_) return;
        T* d = items(block_);
        for (std::size_t i = 0; i < block_->size; ++i) d[i] = T();
        for (std::size_t i = 0; i < block_->size; ++i) d[i].~T();
        block_->size = 0;
    }

private:
    struct Block {
        std::uint32_t size;
        std::uint32_t cap;
    };
    static_assert(alignof(T) <= 8, "pooled blocks are 8-byte aligned");
    static T* items(Block* b) { return reinterpret_cast<T*>(b + 1); }
    static const T* items(const Block* b) { return reinterpret_cast<const T*>(b + 1); }
    static std::size_t bytes(std::uint32_t cap) { return sizeof(Block) + cap * sizeof(T); }

    void grow() {
        const std::uint32_t old = block_ ? block_->cap : 0, n = block_ ? block_->size : 0;
        const std::uint32_t cap = old < 4 ? old + 1 : old * 2;
        auto* fresh = static_cast<Block*>(pool::allocate(bytes(cap)));
        fresh->size = n;
        fresh->cap = cap;
        for (std::uint32_t i = 0; i < n; ++i) {
            new (items(fresh) + i) T(std::move(items(block_)[i]));
            items(block_)[i].~T();
        }
        if (block_) pool::deallocate(block_, bytes(old));
        block_ = fresh;
    }

    Block* block_ = nullptr;
};

}  // namespace engine
