#pragma once
// The list a scene object keeps its components and children in. Most objects have one component and
// no children, so the first element sits inline and needs no array; once there are two, an array
// grows one slot at a time up to four, then doubles (a grid root holds hundreds of thousands).
// Iterators are element pointers; like a vector's, they are invalidated by insertions.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "engine/core/ObjectPool.h"

namespace engine {

template <typename T>
class SmallList {
public:
    using iterator = T*;
    using const_iterator = const T*;

    SmallList() { new (&one_) T(); }
    ~SmallList() {
        clear();
        if (heap())
            release(many_, cap_);
        else
            one_.~T();
    }
    SmallList(const SmallList&) = delete;
    SmallList& operator=(const SmallList&) = delete;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return heap() ? many_ : &one_; }
    const T* data() const { return heap() ? many_ : &one_; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    iterator begin() { return data(); }
    iterator end() { return data() + size_; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size_; }

    void push_back(T value) { insert(end(), std::move(value)); }

    iterator insert(const_iterator pos, T value) {
        const std::size_t at = static_cast<std::size_t>(pos - data());
        if (size_ == 0 && !heap()) {
            one_ = std::move(value);
            size_ = 1;
            return &one_;
        }
        if (!heap() || size_ == cap_) grow();
        T* d = many_;
        if (at == size_) {
            new (d + at) T(std::move(value));
        } else {
            new (d + size_) T(std::move(d[size_ - 1]));
            for (std::size_t i = size_ - 1; i > at; --i) d[i] = std::move(d[i - 1]);
            d[at] = std::move(value);
        }
        ++size_;
        return d + at;
    }

    iterator erase(const_iterator pos) {
        const std::size_t at = static_cast<std::size_t>(pos - data());
        T* d = data();
        for (std::size_t i = at; i + 1 < size_; ++i) d[i] = std::move(d[i + 1]);
        --size_;
        if (heap())
            d[size_].~T();
        else
            d[size_] = T();
        return d + at;
    }

    // Empties the list front to back; each slot reads empty before its element is destroyed.
    void clear() {
        T* d = data();
        for (std::size_t i = 0; i < size_; ++i) d[i] = T();
        if (heap())
            for (std::size_t i = 0; i < size_; ++i) d[i].~T();
        size_ = 0;
    }

private:
    bool heap() const { return cap_ > 1; }
    // Arrays come from the object pool too: a two-element array costs 16 bytes, not a 32-byte heap chunk.
    static T* reserve(std::uint32_t cap) { return static_cast<T*>(pool::allocate(cap * sizeof(T))); }
    static void release(T* array, std::uint32_t cap) { pool::deallocate(array, cap * sizeof(T)); }

    void grow() {
        const std::uint32_t cap = !heap() ? 2 : cap_ < 4 ? cap_ + 1 : cap_ * 2;
        T* fresh = reserve(cap);
        T* old = data();
        for (std::size_t i = 0; i < size_; ++i) {
            new (fresh + i) T(std::move(old[i]));
            old[i].~T();
        }
        if (heap()) release(many_, cap_);
        many_ = fresh;
        cap_ = cap;
    }

    union {
        T one_;    // while cap_ <= 1: the only element (empty when size_ is 0)
        T* many_;  // once grown: an array of cap_ slots, the first size_ constructed
    };
    std::uint32_t size_ = 0;
    std::uint32_t cap_ = 1;
};

}  // namespace engine
