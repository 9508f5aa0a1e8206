/*
 * Pins down what Event does when listeners add or remove listeners during a raise, when there is
 * nothing to call or remove, and when a listener raises the event again. The listeners record
 * their calls, and the tests compare the results.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

#include <string>
#include <vector>

TEST(Event, RaisesInOrderAndToleratesChangesDuringARaise) {
    Event<int> event;
    std::vector<std::string> calls;
    ListenerId second = 0;
    ListenerId self = 0;
    event.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    self = event.Add([&](int) {
        calls.push_back("self");
        event.Remove(self);
    });
    event.Add([&](int) {
        calls.push_back("killer");
        event.Remove(second);
        event.Add([&](int) { calls.push_back("late"); });
    });
    // The killer listener captures second by reference, so it sees the id assigned here, after it
    // was added.
    second = event.Add([&](int) { calls.push_back("second"); });

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "self", "killer"}))
        << "a removed listener no longer runs; one added during the raise waits";
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "killer", "late"}));
    // Left are a, killer and two late listeners, one added by each raise; the newer one has not
    // run yet.
    EXPECT_EQ(event.ListenerCount(), 4u);
}

TEST(Event, RaisingWithoutListenersAndRemovingAbsentOnesDoNothing) {
    Event<> event;
    event.Raise();
    event.Remove(42);
    int owner = 0;
    int calls = 0;
    event.Add([&] { ++calls; }, &owner);
    event.Add([&] { ++calls; }, &owner);
    event.Add([&] { calls += 100; });
    event.RemoveOwner(&owner);
    event.Raise();
    EXPECT_EQ(calls, 100);
}

TEST(Event, NestedRaiseOfTheSameEvent) {
    Event<int> event;
    std::vector<int> seen;
    event.Add([&](int depth) {
        seen.push_back(depth);
        if (depth < 2) event.Raise(depth + 1);
    });
    event.Raise(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}
