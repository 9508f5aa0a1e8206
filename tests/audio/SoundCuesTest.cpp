// The cues a player hears, asked for through the game as a player meets it: taps, bumps, the end
// of a level. The runner's `state` lists what was asked of the sound player.
#include <gtest/gtest.h>

#include "app/RunnerSession.h"
#include "engine/audio/SoundService.h"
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
        const char* level;         // a line of one's own: depth|width|height|cells
        const char* cell;          // the cell tapped
        std::optional<int> moves;  // moves left before the tap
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
        run.Must("wait 1.5");  // the bump's later impacts, and the level's end a second after the tap
        EXPECT_EQ(run.Sounds(), Json(c.sounds)) << c.what;
    }
}
// A long run keeps no cue that `state` has reported: headless nothing plays, and no second record
// of the cues grows beside the one `state` takes (a thousand levels once held about 18 KB each).
TEST(SoundCues, AHeadlessRunKeepsNoCueOnceStateHasReportedIt) {
    RunnerSession run;
    run.Must("wait 1");
    for (int level = 0; level < 3; ++level) {
        run.Must("buildline 1|3|1|555");
        run.Must("wait 3");
        for (const char* cell : {"1 0 0", "0 0 0", "1 0 0", "2 0 0"}) run.Must(std::string("tapcell ") + cell);
        run.Must("wait 1.5");
        EXPECT_FALSE(run.Sounds().empty());
    }
    const SoundService* sound = run.scene().GetService<SoundService>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->KeptRequests(), 0u);
    EXPECT_EQ(sound->player(), nullptr) << "a headless run has no player to keep cues of its own";
}
}  // namespace
