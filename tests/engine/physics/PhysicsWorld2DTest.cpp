/*
 * Queries a 21 x 21 picture of touching boxes by point, circle and ray, and compares the hits with
 * cells worked out by hand or with a linear scan of the same world. The fixture builds the picture
 * before each grid test, and the tests then move, resize, disable or destroy colliders to see that
 * the spatial index keeps up. The last test builds its own engine and checks a circle's shape
 * alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class PhysicsGridTest : public testing_support::EngineTest {
protected:
    static constexpr int kSide = 21;  // cells -10..10 on each axis
    // Plain pointers to the boxes, keyed by column and row. An entry stays after its box is
    // destroyed, so it must not be followed then.
    std::map<std::pair<int, int>, BoxCollider2D*> cells;

    void SetUp() override {
        // Integer division drops the half, so the loops run from -10 to 10 and make 441 boxes.
        // Their outer edges lie at 1.05.
        for (int y = -kSide / 2; y <= kSide / 2; ++y)
            for (int x = -kSide / 2; x <= kSide / 2; ++x) {
                auto* go = GameObject::create("cell_" + std::to_string(x) + "_" + std::to_string(y));
                go->transform()->setPosition({x * 0.1f, y * 0.1f, 0});
                auto* box = go->addComponent<BoxCollider2D>();
                box->setSize({0.1f, 0.1f});
                cells[{x, y}] = box;
            }
    }
    BoxCollider2D* at(int x, int y) { return cells.at({x, y}); }
    // Turns hits into cell coordinates. The set drops order and duplicates, so tests that care
    // about either compare the hit list directly.
    std::set<std::pair<int, int>> hitCells(const std::vector<Collider2D*>& hits) {
        std::set<std::pair<int, int>> out;
        for (auto& [xy, box] : cells)
            if (std::find(hits.begin(), hits.end(), box) != hits.end()) out.insert(xy);
        return out;
    }
};

// Widest |x| reached in each row |y| by a 0.61 circle around a cell centre, for 0.1 boxes 0.1 apart:
// the box at (x, y) is reached when its nearest point, (0.1|x| - 0.05, 0.1|y| - 0.05), is within 0.61.
const std::map<int, int> kBombRowReach = {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 5}, {5, 4}, {6, 3}};

TEST_F(PhysicsGridTest, SmallCircleReachesTheEightNeighbours) {
    for (auto [cx, cy] : {std::pair{0, 0}, {3, -2}, {-7, 7}}) {
        // A diagonal neighbour's nearest corner is about 0.071 away, inside 0.11, while the next
        // ring starts at 0.15. The centre cell counts too, which makes nine.
        auto got = hitCells(PhysicsWorld2D::current().overlapCircleAll({cx * 0.1f, cy * 0.1f}, 0.11f));
        std::set<std::pair<int, int>> want;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) want.insert({cx + dx, cy + dy});
        EXPECT_EQ(got, want) << "around " << cx << "," << cy;
    }
}

TEST_F(PhysicsGridTest, BombCircleReachesCellsWithinSixSteps) {
    auto got = hitCells(PhysicsWorld2D::current().overlapCircleAll({0, 0}, 0.61f));
    std::set<std::pair<int, int>> want;
    for (auto [row, reach] : kBombRowReach)
        for (int x = -reach; x <= reach; ++x) {
            want.insert({x, row});
            want.insert({x, -row});
        }
    // Checks the table itself: 13 cells in row 0, then twice 13 + 13 + 13 + 11 + 9 + 7 for the
    // rows above and below.
    EXPECT_EQ(want.size(), 145u);
    EXPECT_EQ(got, want);
    // The closest calls: (6, 3) is 0.604 away and just reached, (5, 5) is 0.636 away and just
    // missed.
    EXPECT_TRUE(got.contains({6, 0}) && got.contains({6, 3}));
    EXPECT_FALSE(got.contains({7, 0}) || got.contains({5, 5}));
}

TEST_F(PhysicsGridTest, ResultsComeInCreationOrder) {
    auto hits = PhysicsWorld2D::current().overlapCircleAll({0.05f, 0.05f}, 0.3f);
    // Guards the loop below, which would pass without checking anything on an empty result.
    ASSERT_GT(hits.size(), 10u);
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1]->instanceId(), hits[i]->instanceId());
    // Cells were created row by row from the bottom: the first point hit on a shared edge is the lower one.
    EXPECT_EQ(PhysicsWorld2D::current().overlapPoint({0, 0.05f}), at(0, 0));
}

TEST_F(PhysicsGridTest, GridAgreesWithLinearScanForAnyCellSize) {
    // A fixed seed repeats the same queries on every run with the same library. Centres reach 1.2,
    // past the picture's edge at 1.05.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-1.2f, 1.2f), rad(0, 0.8f);
    // Some cells turned and scaled, so the grid must follow shapes that are not axis-aligned.
    at(2, 2)->transform()->setLocalRotation(30);
    at(-4, 1)->transform()->setLocalScale({3, 0.5f, 1});
    auto& world = PhysicsWorld2D::current();
    // From half a box wide to wider than the whole picture, set while the colliders are already
    // indexed.
    for (float cell : {0.05f, 0.5f, 3.0f}) {
        world.setCellSize(cell);
        for (int i = 0; i < 200; ++i) {
            Vector2 c{pos(rng), pos(rng)};
            float r = rad(rng);
            // Compares whole lists, so order and duplicates must agree as well as the set of hits.
            ASSERT_EQ(world.overlapCircleAll(c, r), world.overlapCircleAllLinear(c, r))
                << "cell size " << cell;
        }
    }
}

TEST_F(PhysicsGridTest, IndexFollowsMoveDisableAndDestroy) {
    auto& world = PhysicsWorld2D::current();
    BoxCollider2D* box = at(0, 0);
    Vector2 far{50, 50};
    box->transform()->setPosition({far.x, far.y, 0});
    EXPECT_EQ(world.overlapPoint(far), box);
    // The neighbours begin 0.05 away, so the old place is now a hole and a hit would mean a stale
    // index entry.
    EXPECT_EQ(world.overlapPoint({0, 0}), nullptr);

    // Moving an ancestor moves the collider too.
    auto* parent = GameObject::create("parent");
    box->transform()->setParent(parent->transform(), true);
    // The box joined a parent at the origin, so this shift takes it from x = 50 to x = 30 without
    // touching its own transform.
    parent->transform()->setPosition({-20, 0, 0});
    EXPECT_EQ(world.overlapPoint({far.x - 20, far.y}), box);

    box->setEnabled(false);
    EXPECT_EQ(world.overlapPoint({far.x - 20, far.y}), nullptr);
    box->setEnabled(true);
    // The box stays enabled here. An inactive ancestor alone must hide it.
    parent->setActive(false);
    EXPECT_EQ(world.overlapPoint({far.x - 20, far.y}), nullptr);
    parent->setActive(true);
    EXPECT_EQ(world.overlapPoint({far.x - 20, far.y}), box);

    Object::destroy(parent);
    // The checks wait a frame for the destruction to take effect.
    frames(1);
    EXPECT_EQ(world.overlapPoint({far.x - 20, far.y}), nullptr);
    // The box went with its parent, leaving 440 of the 441.
    EXPECT_EQ(world.colliderCount(), cells.size() - 1);

    // Resizing a collider re-indexes it.
    at(1, 1)->setSize({4, 4});
    // The resized box reaches x = 2.1. The point lies beyond the picture's edge, so no other box
    // can answer.
    EXPECT_EQ(world.overlapPoint({1.9f, 0.1f}), at(1, 1));
}

TEST_F(PhysicsGridTest, MasksAndDefaultLayers) {
    engine.layers().define(8, "Pixel");
    at(0, 0)->gameObject()->setLayer(8);
    at(1, 0)->gameObject()->setLayer(2);  // "Ignore Raycast"
    auto& world = PhysicsWorld2D::current();
    // The circle touches several boxes, and the mask leaves only the one on layer 8.
    auto pixels = world.overlapCircleAll({0, 0}, 0.2f, LayerMask::getMask({"Pixel"}));
    ASSERT_EQ(pixels.size(), 1u);
    EXPECT_EQ(pixels[0], at(0, 0));
    EXPECT_EQ(Physics2D::overlapPoint({0.1f, 0.0f}), nullptr);  // the default mask skips "Ignore Raycast"
    // The same point, asked of the world without a mask, does find the box.
    EXPECT_EQ(world.overlapPoint({0.1f, 0.0f}), at(1, 0));
}

TEST_F(PhysicsGridTest, RaycastAtAPointAndAlongARay) {
    auto& world = PhysicsWorld2D::current();
    // A zero direction makes the ray a point test. Cell (3, -2) spans x from 0.25 to 0.35, so 0.31
    // falls inside it.
    RaycastHit2D hit = world.raycast({0.31f, -0.2f}, {0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, at(3, -2));
    EXPECT_FALSE(world.raycast({5, 5}, {0, 0}));

    // From outside the grid towards it: the box at x = 10 is entered at its left edge, 1.05.
    hit = world.raycast({-3, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, at(-10, 0));
    EXPECT_NEAR(hit.distance, 3 - 1.05f, 1e-4f);
    // The ray ends at x = -2, short of the edge at -1.05.
    EXPECT_FALSE(world.raycast({-3, 0}, {1, 0}, 1.0f));  // too short
    EXPECT_FALSE(world.raycast({-3, 0}, {-1, 0}));       // pointing away
}

TEST_F(PhysicsGridTest, BadQueriesAnswerNothingAndHugeOnesStillWork) {
    auto& world = PhysicsWorld2D::current();
    EXPECT_TRUE(world.overlapCircleAll({0, 0}, std::nanf("")).empty());
    EXPECT_TRUE(world.overlapCircleAll({0, 0}, -1).empty());
    EXPECT_TRUE(world.overlapPointAll({std::nanf(""), 0}).empty());
    EXPECT_FALSE(world.raycast({std::nanf(""), 0}, {1, 0}));
    // The square of 1e30 overflows a float, and a range that wide cannot be counted in int grid
    // cells, yet every box must be found.
    EXPECT_EQ(world.overlapCircleAll({0, 0}, 1e30f).size(), cells.size());
    EXPECT_EQ(world.overlapCircleAll({0, 0}, std::numeric_limits<float>::infinity()).size(), cells.size());
    // A collider far bigger than a grid cell is still found, and forgotten once destroyed.
    auto* wall = GameObject::create("wall");
    wall->transform()->setPosition({100, 0, 0});
    wall->addComponent<BoxCollider2D>()->setSize({1000, 1000});
    // The wall spans x from -400 to 600, so this point is well inside it and far from the picture.
    EXPECT_EQ(world.overlapPoint({-300, 0}), wall->getComponent<BoxCollider2D>());
    Object::destroy(wall);
    frames(1);
    EXPECT_EQ(world.overlapPoint({-300, 0}), nullptr);
}

TEST_F(PhysicsGridTest, CollidersFarOutsideTheGridRangeAreFoundOnceAndFollowMoves) {
    auto& world = PhysicsWorld2D::current();
    for (float cellSize : {0.5f, 0.001f}) {  // the small cell puts even the picture far out
        world.setCellSize(cellSize);
        BoxCollider2D* box = at(3, 3);
        // That is 40,000 grid cells out at size 0.5 and 20 million at 0.001.
        const Vector2 far{20000, -20000};
        box->transform()->setPosition({far.x, far.y, 0});
        // Comparing with a list of one also fails if the box is reported twice.
        EXPECT_EQ(world.overlapPointAll(far), std::vector<Collider2D*>{box});
        EXPECT_EQ(world.overlapCircleAll({far.x + 0.5f, far.y}, 1), std::vector<Collider2D*>{box});
        EXPECT_EQ(world.raycast({far.x - 10, far.y}, {1, 0}).collider, box);
        EXPECT_EQ(world.overlapCircleAll({0, 0}, 0.25f), world.overlapCircleAllLinear({0, 0}, 0.25f));
        // Back to its own cell, so the next cell size starts from the same layout.
        box->transform()->setPosition({0.3f, 0.3f, 0});
        EXPECT_TRUE(world.overlapPointAll(far).empty());
        EXPECT_EQ(world.overlapPoint({0.3f, 0.3f}), box);
    }
}

TEST(PhysicsShapeTest, CircleColliderScalesWithTheLargerAxis) {
    Engine engine;
    auto* go = GameObject::create("ball");
    go->transform()->setLocalScale({1, 3, 1});
    auto* circle = go->addComponent<CircleCollider2D>();
    circle->setRadius(0.5f);
    circle->setOffset({1, 0});
    // The radius becomes 0.5 x 3 = 1.5 in both directions, so 1.4 is inside and 1.6 outside.
    EXPECT_EQ(PhysicsWorld2D::current().overlapPoint({1, 1.4f}), circle);
    EXPECT_EQ(PhysicsWorld2D::current().overlapPoint({1, 1.6f}), nullptr);
    RaycastHit2D hit = PhysicsWorld2D::current().raycast({1, -5}, {0, 2});
    ASSERT_TRUE(hit);
    // From y = -5 to the circle's edge at -1.5. The direction has length 2, yet the distance is in
    // world units, not 1.75 direction steps.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
}

}  // namespace
