// The world draw order and the spatial culling: whatever happens to the drawables, a frame built
// through the spatial index must equal the frame built by visiting every drawable.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class DrawIndexTest : public testing_support::EngineTest {
protected:
    std::shared_ptr<Sprite> unit, big;
    Camera* camera = nullptr;
    GameObject* board = nullptr;

    void SetUp() override {
        RenderModule::current().setScreenSize(400, 400);
        auto* go = GameObject::create("Main Camera");
        go->transform()->setPosition({0, 0, -10});
        camera = go->addComponent<Camera>();
        auto tex = std::make_shared<Texture2D>(100, 100);
        unit = Sprite::create(tex, {0, 0, 100, 100});                  // 1 x 1 world units
        big = Sprite::create(tex, {0, 0, 100, 100}, {0.5f, 0.5f}, 4);  // 25 x 25
        board = GameObject::create("Board");
    }
    // An n x n grid of one-unit cells, each a sprite (tint = its index) and a number above it.
    std::vector<SpriteRenderer*> makeGrid(int n) {
        std::vector<SpriteRenderer*> cells;
        for (int i = 0; i < n * n; ++i) {
            auto* cell = GameObject::create("c" + std::to_string(i), board->transform());
            cell->transform()->setLocalPosition({float(i % n) - n / 2.0f, float(i / n) - n / 2.0f, 0});
            auto* r = cell->addComponent<SpriteRenderer>();
            r->setSprite(unit);
            r->color = Color(float(i % 256) / 255, float(i / 256 % 256) / 255, 0, 1);
            auto* t = cell->addComponent<TextMesh>();
            t->setText(std::to_string(i % 30));
            t->setCharacterSize(0.05f);
            t->setSortingOrder(1);
            cells.push_back(r);
        }
        return cells;
    }
    static std::string describe(const DrawList& list) {
        std::string s;
        for (const auto& item : list.items()) {
            if (auto* q = std::get_if<DrawQuad>(&item))
                s += "Q" + std::to_string(q->corners[0].x) + "," + std::to_string(q->corners[0].y) + "," +
                     std::to_string(q->corners[2].x) + "," + std::to_string(q->color.r) +
                     std::to_string(q->color.g) + ";";
            else if (auto* t = std::get_if<DrawText>(&item))
                s += "T" + t->text + "@" + std::to_string(t->box.x) + "," + std::to_string(t->box.y) + ";";
        }
        return s;
    }
    // The frame through the index, checked against the frame that visits everything.
    void expectSameFrame(const std::string& when) {
        DrawList culled, reference;
        RenderModule& module = RenderModule::current();
        module.buildFrame(culled);
        module.setSpatialCulling(false);
        module.buildFrame(reference);
        module.setSpatialCulling(true);
        ASSERT_EQ(describe(culled), describe(reference)) << when;
    }
};

TEST_F(DrawIndexTest, OrderFollowsSortingOrderThenCreationThroughEveryChange) {
    auto cells = makeGrid(4);       // few drawables: every frame walks the order index
    cells[5]->setSortingOrder(-1);  // moved to an earlier order
    cells[2]->gameObject()->setActive(false);
    cells[2]->gameObject()->setActive(true);  // an older drawable coming back goes back in its place
    cells[9]->setSortingOrder(1);             // among the numbers, by creation
    DrawList list;
    RenderModule::current().buildFrame(list);
    std::vector<std::string> firstItems;
    for (const auto& item : list.items())
        if (auto* q = std::get_if<DrawQuad>(&item))
            firstItems.push_back(std::to_string(std::lround(q->color.r * 255)));
    std::vector<std::string> expected{"5", "0",  "1",  "2",  "3",  "4",  "6",  "7",
                                      "8", "10", "11", "12", "13", "14", "15", "9"};
    EXPECT_EQ(firstItems, expected);
}

TEST_F(DrawIndexTest, ZoomedFramesMatchTheFullWalkThroughMovesResizesAndToggles) {
    auto cells = makeGrid(40);  // 3,200 drawables: zoomed frames go through the bins
    camera->setOrthographicSize(4);
    camera->transform()->setPosition({0.3f, 0.6f, -10});  // view edges cut through cells
    std::mt19937 rng(7);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int step = 0; step < 60; ++step) {
        auto* r = cells[static_cast<std::size_t>(pick(static_cast<int>(cells.size())))];
        auto* text = r->gameObject()->getComponent<TextMesh>();
        switch (pick(7)) {
            case 0:
                r->transform()->setLocalPosition({float(pick(40) - 20), float(pick(40) - 20), 0});
                break;
            case 1:
                r->setSprite(pick(2) ? big : unit);
                break;  // a big sprite reaches far from its centre
            case 2:
                r->gameObject()->setActive(!r->gameObject()->activeSelf());
                break;
            case 3:
                text->setText(std::string(static_cast<std::size_t>(pick(12)), '8'));
                break;
            case 4:
                r->setSortingOrder(pick(3) - 1);
                break;
            case 5:
                camera->transform()->setPosition(
                    {float(pick(40) - 20) + 0.3f, float(pick(40) - 20) + 0.6f, -10});
                break;
            default:
                r->setSize({float(pick(6) + 1), 1});
                break;
        }
        expectSameFrame("step " + std::to_string(step));
    }
    // A big sprite whose centre is far outside the view still reaches into it.
    cells[0]->gameObject()->setActive(true);
    cells[0]->setSprite(big);
    cells[0]->resetSize();
    cells[0]->transform()->setPosition({0, 0, 0});
    camera->transform()->setPosition({10.3f, 0.6f, -10});
    expectSameFrame("big sprite reaching in");
    // The whole board moving at once, then settling: frames stay right while the bins are rebuilt.
    for (int frame = 0; frame < 4; ++frame) {
        board->transform()->setPosition({0.5f * float(frame), 0, 0});
        expectSameFrame("board moving, frame " + std::to_string(frame));
    }
    expectSameFrame("board settled");
    camera->setOrthographicSize(40);  // the whole board: a plain walk
    expectSameFrame("zoomed out");
}

}  // namespace

namespace {

TEST_F(DrawIndexTest, AGroupDrawsInPlaceAmongTheOthersAndHidesAsAWhole) {
    auto cells = makeGrid(40);
    auto* veil = GameObject::create("veil")->addComponent<SpriteRenderer>();  // between the cells and numbers
    veil->setSprite(big);
    veil->setSortingOrder(0);
    camera->setOrthographicSize(4);
    DrawList before;
    RenderModule& module = RenderModule::current();
    module.buildFrame(before);
    module.setDrawGroupHidden(board->transform(), false);  // the cells made before go into the group
    expectSameFrame("grouped, shown");
    DrawList grouped;
    module.buildFrame(grouped);
    EXPECT_EQ(describe(grouped), describe(before));
    camera->setOrthographicSize(40);
    expectSameFrame("grouped, whole board");

    module.setDrawGroupHidden(board->transform(), true);
    cells[3]->transform()->setParent(nullptr);  // leaves the group as it leaves the board
    DrawList hidden;
    module.buildFrame(hidden);
    ASSERT_EQ(hidden.size(), 2u);  // the veil and the cell that left (numbers are unreadable this far out)
    cells[3]->transform()->setParent(board->transform());
    module.buildFrame(hidden);
    EXPECT_EQ(hidden.size(), 1u);
    auto* late = GameObject::create("late", board->transform())->addComponent<SpriteRenderer>();
    late->setSprite(unit);
    module.buildFrame(hidden);
    EXPECT_EQ(hidden.size(), 1u);  // made under a hidden root: hidden too
    EXPECT_TRUE(module.drawGroupHidden(board->transform()));

    module.removeDrawGroup(board->transform());
    EXPECT_FALSE(module.drawGroupHidden(board->transform()));
    expectSameFrame("group removed");
    module.buildFrame(hidden);
    EXPECT_GT(hidden.size(), 1600u);
}

}  // namespace

namespace {

// Drawables keep their world corners while moves reach them; every kind of move must drop them.
TEST_F(DrawIndexTest, KeptPlacesFollowEveryMoveOfTheDrawableAndItsParents) {
    auto cells = makeGrid(40);
    camera->setOrthographicSize(4);
    DrawList list;
    auto& module = RenderModule::current();
    auto expectFresh = [&](const std::string& when) {
        module.buildFrame(list);  // draws (and keeps) the places of the cells in view
        for (int k : {0, 5, 820, 821, 1599}) {
            SpriteRenderer* r = cells[static_cast<std::size_t>(k)];
            Transform* t = r->transform();
            const Vector2 half = r->size() * 0.5f;
            float x0 = 1e9f, y1 = -1e9f;
            for (Vector3 corner : {Vector3{-half.x, -half.y, 0}, Vector3{half.x, -half.y, 0},
                                   Vector3{half.x, half.y, 0}, Vector3{-half.x, half.y, 0}}) {
                const Vector3 p = t->transformPoint(corner);
                x0 = std::min(x0, p.x), y1 = std::max(y1, p.y);
            }
            const Rect got = r->bounds();
            EXPECT_NEAR(got.xMin(), x0, 1e-4f) << when << " cell " << k;
            EXPECT_NEAR(got.yMax(), y1, 1e-4f) << when << " cell " << k;
            const Rect text = r->gameObject()->getComponent<TextMesh>()->bounds();
            EXPECT_NEAR(text.center().x, t->position().x, 1e-4f) << when << " number " << k;
        }
    };
    expectFresh("first frames");
    expectFresh("kept");
    board->transform()->setPosition({0.5f, -0.25f, 0});
    expectFresh("board moved");
    board->transform()->setLocalScale({2, 2, 1});
    expectFresh("board scaled");
    cells[820]->transform()->setLocalPosition({1, 1, 0});
    cells[5]->setSize({3, 1});
    expectFresh("a cell moved, another resized");
    auto* holder = GameObject::create("holder");
    holder->transform()->setPosition({3, 0, 0});
    cells[821]->transform()->setParent(holder->transform());
    holder->transform()->setPosition({-3, 1, 0});
    expectFresh("re-parented, then the new parent moved");
    board->transform()->setLocalRotation(30);
    expectFresh("board turned");
    board->transform()->setLocalRotation(0);
    cells[0]->gameObject()->setActive(false);
    board->transform()->setPosition({0, 0, 0});
    cells[0]->gameObject()->setActive(true);
    expectFresh("moved while hidden");
}

}  // namespace
