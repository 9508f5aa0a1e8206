// The cues a player hears, asked for through the game as a player meets it: taps, bumps, the end
// of a level. The runner's `state` lists what was asked of the sound player.
#include <gtest/gtest.h>

#include "app/RunnerSession.h"
#include "engine/scene/Scene.h"
#include "play/PillarLevel.h"

#include <optional>
#include <vector>

namespace {
using Json = nlohmann::json;

TEST(SoundCues, TapsBumpsWinsAndLossesPlayTheirGroups) {
    const Json tap = Cue("TapSound");
    const Json collision = Cue("TapSound", 0.3);
    struct Case {
        const char* what;
        const char* level;          // a line of one's own: depth|width|height|cells
        const char* cell;           // the cell tapped
        std::optional<int> moves;   // moves left before the tap
        std::vector<Json> sounds;
    };
    // Rows of Left boxes (5): the leftmost is free, the others bump into the box beside them;
    // a Right box (6) against a Back box (4) is blocked.
    const Case cases[] = {
        {"an accepted tap", "1|3|1|555", "0 0 0", {}, {tap}},
        {"a blocked box moving up to its obstacle", "1|3|1|505", "2 0 0", {}, {tap}},
        {"a bump that jolts the box in front", "1|3|1|555", "1 0 0", {}, {collision, collision}},
        {"a bump down a line of three", "1|4|1|5555", "3 0 0", {}, {collision, collision, collision, collision}},
        {"the last box: a win", "1|1|1|5", "0 0 0", {}, {tap, Cue("Complete")}},
        {"a bump on the last move: a loss", "1|2|1|64", "0 0 0", 1, {collision, collision, Cue("Lose")}},
    };
    for (const Case& c : cases) {
        RunnerSession run;
        run.Must("wait 1");
        run.Must(std::string("buildline ") + c.level);
        run.Must("wait 3");
        EXPECT_EQ(run.Sounds(), Json::array()) << c.what << ": a level starts without a sound";
        if (c.moves) run.scene().FindObjectOfType<PillarLevel>(true)->RemainMoveCount = *c.moves;
        run.Must(std::string("tapcell ") + c.cell);
        run.Must("wait 1.5");   // the bump's later impacts, and the level's end a second after the tap
        EXPECT_EQ(run.Sounds(), Json(c.sounds)) << c.what;
    }
}
}  // namespace
