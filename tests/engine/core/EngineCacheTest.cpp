#include <gtest/gtest.h>

#include <memory>

#include "engine/core/EngineCache.h"

namespace {

using Numbers = engine::EngineCache<struct NumbersTag, int, std::shared_ptr<int>>;

std::shared_ptr<int> number(int key, int* made = nullptr) {
    return Numbers::fetch(key, [&] {
        if (made) ++*made;
        return std::make_shared<int>(key);
    });
}

// Each engine keeps what it made until it ends; an engine started inside another does not see the
// outer one's values, and nothing is kept while no engine runs.
TEST(EngineCache, ValuesBelongToTheEngineThatMadeThem) {
    std::weak_ptr<int> outerValue;
    {
        engine::Engine outer;
        int made = 0;
        auto first = number(7, &made);
        EXPECT_EQ(number(7, &made), first);
        EXPECT_EQ(made, 1);
        outerValue = first;
        {
            engine::Engine inner;
            EXPECT_NE(number(7, &made), first);
            EXPECT_EQ(made, 2);
        }
        EXPECT_EQ(number(7, &made), first);  // the outer engine's again, once the inner one ended
        EXPECT_EQ(made, 2);
        EXPECT_EQ(outer.get<Numbers>().size(), 1u);
    }
    EXPECT_TRUE(outerValue.expired());
    EXPECT_NE(number(7), number(7));
}

}  // namespace
