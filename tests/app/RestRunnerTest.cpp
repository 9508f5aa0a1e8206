// When the game needs its next frame (state's nextFrame), as a player leaves it lying: the full
// rate while something a player started moves, the decoration's pace for a while after a touch,
// and nothing but the game's own timers once the decoration rests.
#include <gtest/gtest.h>

#include "app/RunnerSession.h"
#include "engine/time/DecorClock.h"

#include <functional>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

enum class Pace { FullRate, Decoration, Rest };

struct Place {
    const char* name;
    std::function<void(RunnerSession&)> steps;
    Pace pace;
};

void InLevel(RunnerSession& g) {
    g.Must("wait 1");
    g.Must("press Play");
    g.Must("wait 1");
    g.Must("buildline 3|3|3|" + std::string(27, '1'));
    g.Must("wait 4");
}
}  // namespace

TEST(RestRunner, TheGameAsksForFramesOnlyWhileSomethingMoves) {
    const std::vector<Place> places = {
        {"the main menu after a touch",
         [](RunnerSession& g) {
             g.Must("wait 21");
             g.Must("touch 0 down 4 700");  // an empty spot at the edge
             g.Must("frames 1");
             g.Must("touch 0 up 4 700");
             g.Must("wait 1");
         },
         Pace::Decoration},
        {"the main menu left alone", [](RunnerSession& g) { g.Must("wait 22"); }, Pace::Rest},
        {"a level waiting for a tap, left alone",
         [](RunnerSession& g) {
             InLevel(g);
             g.Must("wait 21");
         },
         Pace::Rest},
        {"a paused level left alone",
         [](RunnerSession& g) {
             InLevel(g);
             g.Must("press PauseButton");
             g.Must("wait 21");
         },
         Pace::Rest},
        {"a box sliding out",
         [](RunnerSession& g) {
             InLevel(g);
             g.Must("wait 21");
             g.Must("tapcell 1 0 1");
             g.Must("frames 2");
         },
         Pace::FullRate},
        {"a finger on the screen",
         [](RunnerSession& g) {
             InLevel(g);
             g.Must("wait 21");
             g.Must("touch 0 down 540 1500");
             g.Must("frames 2");
         },
         Pace::FullRate},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        RunnerSession game;
        place.steps(game);
        const Json next = game.State()["nextFrame"];
        switch (place.pace) {
            case Pace::FullRate: EXPECT_EQ(next, 0.0); break;
            case Pace::Decoration:
                ASSERT_TRUE(next.is_number());
                EXPECT_GT(next.get<double>(), 0.0);
                EXPECT_LE(next.get<double>(), 1.0 / DecorClock::RATE + 1e-6);
                break;
            case Pace::Rest:
                // Only the game's own timers (ads, their retries) may still be due, seconds away.
                if (!next.is_null()) {
                    EXPECT_GT(next.get<double>(), 0.5) << next;
                }
                break;
        }
    }
}
