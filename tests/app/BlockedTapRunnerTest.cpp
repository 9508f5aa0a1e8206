// A blocked tap shows what blocks it: the nearest box on the tapped box's path flashes while
// the tapped one bumps, right in front of it or further along, and the flash is over soon after.
#include <gtest/gtest.h>

#include "app/RunnerSession.h"

TEST(BlockedTapRunner, TheNearestBoxInTheWayFlashes) {
    struct Case {
        const char* name;
        const char* line;  // the box at cell 0 points right, into the others
        int blocker;       // the cell that flashes
    };
    const Case cases[] = {
        {"right in front (the jolt)", "1|3|1|644", 1},
        {"further along (the approach)", "1|3|1|604", 2},
    };
    for (const Case& c : cases) {
        RunnerSession game;
        game.Must("wait 1");
        game.Must("press Play");  // the menu goes, the pillar shows
        game.Must(std::string("buildline ") + c.line);
        game.Must("wait 2.5");
        const nlohmann::json before = game.State();
        ASSERT_EQ(before["state"], "OnPlay") << c.name;
        EXPECT_EQ(before["flashing"], nlohmann::json::array()) << c.name;
        game.TouchCell(0, 0, 0);
        const nlohmann::json bumped = game.State();
        EXPECT_EQ(bumped["cells"], before["cells"]) << c.name << ": nothing moves out";
        EXPECT_EQ(bumped["moves"], before["moves"].get<int>() - 1) << c.name;
        EXPECT_EQ(bumped["flashing"], nlohmann::json::array({c.blocker})) << c.name;
        game.Must("wait 1");
        EXPECT_EQ(game.State()["flashing"], nlohmann::json::array()) << c.name << ": the flash is brief";
    }
}
