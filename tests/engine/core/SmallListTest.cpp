/*
 * Runs the same tests on SmallList and PackedList, both holding unique_ptr elements. One test
 * applies random inserts and erases to a list and a plain vector side by side and compares them
 * after each step. The other counts live objects to check ownership, then looks into a list from
 * the destructors of its elements while it is being cleared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/PackedList.h"
#include "engine/core/SmallList.h"

namespace {

// The two owning lists scene objects keep (components inline-first, children in one packed block).
template <typename T>
struct OwningList : ::testing::Test {};
// Wraps a class template in a plain type, since a GoogleTest type list takes types and not
// templates. Tests get the list back through TypeParam::template List.
template <template <typename> class L>
struct Kind {
    template <typename T>
    using List = L<T>;
};
using Kinds = ::testing::Types<Kind<engine::SmallList>, Kind<engine::PackedList>>;
TYPED_TEST_SUITE(OwningList, Kinds);

template <typename List>
std::vector<int> values(const List& list) {
    std::vector<int> out;
    // An empty slot shows up as -1, a value the tests never store, so a lost element cannot go
    // unnoticed.
    for (const auto& p : list) out.push_back(p ? *p : -1);
    return out;
}

// Random inserts and erases across the inline, exact-growth and doubling sizes, checked against a vector.
TYPED_TEST(OwningList, MatchesAVectorThroughInsertsAndErasesAtEverySize) {
    // The fixed seed makes a failing trial and step come up again on the next run.
    std::mt19937 rng(7);
    for (int trial = 0; trial < 200; ++trial) {
        typename TypeParam::template List<std::unique_ptr<int>> list;
        std::vector<int> expected;
        int next = 0;
        for (int op = 0; op < 60; ++op) {
            const std::size_t n = expected.size();
            const auto roll = rng() % 10;
            // Rolls 0 to 2 append, 3 to 5 insert at a random place and 6 to 9 erase, so lists tend
            // to grow. An empty list is always inserted into, which also keeps rng() % n below
            // from dividing by zero.
            if (roll < 6 || n == 0) {
                const std::size_t at = roll < 3 ? n : rng() % (n + 1);
                auto it = list.insert(list.begin() + at, std::make_unique<int>(next));
                EXPECT_EQ(**it, next);
                expected.insert(expected.begin() + static_cast<long>(at), next++);
            } else {
                const std::size_t at = rng() % n;
                list.erase(list.begin() + at);
                expected.erase(expected.begin() + static_cast<long>(at));
            }
            ASSERT_EQ(values(list), expected) << "trial " << trial << " op " << op;
        }
        // Odd trials check that a cleared list can be filled again; even ones leave the elements
        // to the destructor.
        if (trial % 2) {
            list.clear();
            EXPECT_TRUE(list.empty());
            list.push_back(std::make_unique<int>(42));
            EXPECT_EQ(values(list), std::vector<int>{42});
        }
    }
}

struct Counted {
    static inline int live = 0;
    Counted() { ++live; }
    ~Counted() { --live; }
};

TYPED_TEST(OwningList, OwnsItsElementsAndClearsFrontToBack) {
    for (int size : {1, 2, 5, 40}) {
        {
            typename TypeParam::template List<std::unique_ptr<Counted>> list;
            for (int i = 0; i < size; ++i) list.push_back(std::make_unique<Counted>());
            EXPECT_EQ(Counted::live, size);
            list.erase(list.begin());
            EXPECT_EQ(Counted::live, size - 1);  // the erased one is gone
        }
        EXPECT_EQ(Counted::live, 0) << "size " << size;
    }
    // While an element is destroyed, the slots before it and its own already read empty.
    struct Probe;
    using Probes = typename TypeParam::template List<std::unique_ptr<Probe>>;
    struct Probe {
        Probe(Probes* o, std::size_t i, std::vector<int>* l) : owner(o), index(i), log(l) {}
        // Logs its index if the slots from 0 up to its own are null, and -1 otherwise. It reads
        // the list in the middle of clear, so the list must still allow indexing then.
        ~Probe() {
            bool cleared = true;
            for (std::size_t k = 0; k <= index; ++k) cleared = cleared && (*owner)[k] == nullptr;
            log->push_back(cleared ? static_cast<int>(index) : -1);
        }
        Probes* owner;
        std::size_t index;
        std::vector<int>* log;
    };
    for (std::size_t size : {1u, 3u}) {
        Probes probes;
        std::vector<int> log;
        for (std::size_t i = 0; i < size; ++i) probes.push_back(std::make_unique<Probe>(&probes, i, &log));
        // Clearing has to happen before the scope ends: log is declared last and dies first, and
        // the probes write to it.
        probes.clear();
        EXPECT_EQ(log.size(), size);
        for (std::size_t i = 0; i < size; ++i) EXPECT_EQ(log[i], static_cast<int>(i));
    }
}

}  // namespace
