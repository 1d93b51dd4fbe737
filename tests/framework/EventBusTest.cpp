/*
 * Drives the event bus with listener components that subscribe through declareEvents when they are
 * created, then pushes events by name, as an event object or as an argument list. Handlers append
 * to the shared g_calls, so one vector comparison checks who was called, with what and in which
 * order. The bus is static and would carry subscriptions from test to test, so the fixture clears
 * it before and after each one.
 */
#include <string>
#include <vector>

#include "framework/EventComponent.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using TamberCommon::EventManager;

namespace hueworks_test {

class ScoreEvent : public TamberCommon::Event<ScoreEvent> {
public:
    int points = 0;
};
// Ties the class to the message name "score" and sets its log flag, which each ScoreEvent object
// then carries. Unnamed has no such line, so its messageName is empty and pushing it throws.
TAMBER_EVENT(ScoreEvent, "score", true);

class Unnamed : public TamberCommon::Event<Unnamed> {};

std::vector<std::string> g_calls;

class Listener : public TamberCommon::EventComponent {
public:
    std::string tag;
    // Optional hook that onPair runs after recording its call, so a test can change subscriptions
    // in the middle of a delivery.
    std::function<void()> during;
    void onScore(const ScoreEvent& e) { g_calls.push_back(tag + ":" + std::to_string(e.points)); }
    void onPair(int a, std::string b) {
        g_calls.push_back(tag + ":" + std::to_string(a) + b);
        if (during) during();
    }

protected:
    void declareEvents(TamberCommon::EventTable& table) override {
        table.on("score", this, &Listener::onScore);
        table.on("pair", this, &Listener::onPair);
    }
};

class EventBus : public testing_support::EngineTest {
protected:
    void SetUp() override {
        g_calls.clear();
        EventManager::clearForTests();
    }
    void TearDown() override { EventManager::clearForTests(); }
    Listener* listener(const std::string& tag) {
        auto* l = GameObject::create(tag)->addComponent<Listener>();
        l->tag = tag;
        return l;
    }
};

TEST_F(EventBus, EventObjectsAndArgumentListsReachHandlersInRegistrationOrder) {
    listener("a");
    listener("b");
    ScoreEvent e;
    e.points = 7;
    ASSERT_TRUE(e.messageName);
    EXPECT_EQ(*e.messageName, "score");
    EXPECT_TRUE(e.log);
    EventManager::PushEvent(e);
    EventManager::PushEvent("pair", {3, std::string("x")});
    EventManager::PushEvent("nobody", {});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:7", "b:7", "a:3x", "b:3x"}));
}

TEST_F(EventBus, DeliveryUsesACopySoUnsubscribingDuringItChangesNothing) {
    auto* a = listener("a");
    auto* b = listener("b");
    a->during = [&] {
        a->during = nullptr;
        b->ClearEvents();
        Object::destroy(b->gameObject());
    };
    // a registered first, so its hook unsubscribes b while b is still waiting for this event. The
    // bus walks a copy of the list, so b is called all the same; the next push reaches a alone.
    EventManager::PushEvent("pair", {1, std::string("")});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:1"}));
    frames(1);
    g_calls.clear();
    EventManager::PushEvent("pair", {2, std::string("")});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:2"}));
}

TEST_F(EventBus, ARecreatedSubscriberIsCalledOnceAndDuplicatesAreRejected) {
    auto* a = listener("a");
    Object::destroy(a->gameObject());
    frames(1);
    listener("a");
    EventManager::PushEvent("pair", {1, std::string("")});
    EXPECT_EQ(g_calls.size(), 1u);
    auto* c = listener("c");
    // Creating the component already subscribed it, so a second LoadEvents would register the same
    // handlers twice and throws instead.
    EXPECT_THROW(c->LoadEvents(), std::logic_error);
}

TEST_F(EventBus, ErrorsReachThePublisherAndStopDelivery) {
    listener("a");
    listener("b");
    Unnamed unnamed;
    EXPECT_FALSE(unnamed.messageName);
    EXPECT_THROW(EventManager::PushEvent(unnamed), std::invalid_argument);
    // The argument types are swapped against onPair(int, string). The mismatch throws before the
    // handler body runs, so nothing is recorded.
    EXPECT_THROW(EventManager::PushEvent("pair", {std::string("wrong"), 1}), std::invalid_argument);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventBus, InitMapsMessageNamesToTheirClasses) {
    EventManager::Init();
    ASSERT_EQ(EventManager::eventMap().count("score"), 1u);
    EXPECT_EQ(EventManager::eventMap().at("score"), std::type_index(typeid(ScoreEvent)));
}

}  // namespace hueworks_test
