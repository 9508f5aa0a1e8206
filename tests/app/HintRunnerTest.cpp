// The hint, as a stuck player meets it: HintButton shows a box that can leave now with the
// tutorial's finger and highlight, or the drag that turns the pillar to where one shows and then
// that box, paid once; its price goes free, coins, video; a tap or a turn away ends it; and the
// charge is the one save of the press.
#include <gtest/gtest.h>

#include "app/RunnerSession.h"
#include "play/PillarGame.h"
#include "play/PillarLevel.h"
#include "play/PillarSight.h"
#include "progression/GameManager.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

// Three boxes with a cell between each: Left, Right, Right; the middle one is blocked.
constexpr const char* ROW = "1|5|1|50606";

// Level 12 (the pillar turns there) on `line`, at rest, with the profile's hints and coins.
void StartLevel(RunnerSession& game, const std::string& line, int hintsTaken = 0, int coins = 0) {
    game.Must("wait 1");
    if (hintsTaken > 0 || coins > 0) {
        Json profile = game.State()["profile"];
        profile["HintsTaken"] = hintsTaken;
        profile["Coins"] = coins;
        game.Must("set " + std::string(GameManager::KEY_PLAYER_DATA) + " " + profile.dump());
        game.Must("restart");
        game.Must("wait 1");
    }
    game.Must("press Play");
    game.Must("play 12");
    game.Must("wait 3");
    game.Must("buildline " + line);
    game.Must("wait 3");
}

Json Hint(RunnerSession& game) { return game.State()["hint"]; }

// The free boxes whose way shows from the game's view now, as the game's camera sees them, and
// whether a few quarter turns would show one.
std::vector<int> ShowingNow(bool* turnShowsOne = nullptr) {
    const PillarGame* game = PillarGame::PillarInstance();
    const PillarLevel* level = game->Level();
    PillarSight sight;
    sight.Load(level->Data.Width, level->Data.Height, level->Data.Depth, level->BoxesData);
    const PillarView view = PillarSight::ViewOf(*game->RotationCamera(), *game->BoxesContainer());
    if (turnShowsOne) *turnShowsOne = sight.NearestShowing(view).found;
    return sight.Showing(view);
}

// A finger drags `way` (pixels, y down) across the middle of the screen.
void Drag(RunnerSession& game, const Json& way) {
    const double dx = way[0].get<double>();
    const double dy = way[1].get<double>();
    const double x = 540.0 - dx / 2.0;
    const double y = 960.0 - dy / 2.0;
    const auto at = [&](double share) { return " " + std::to_string(x + dx * share) + " " + std::to_string(y + dy * share); };
    game.Must("touch 0 down" + at(0.0));
    for (int i = 1; i <= 12; ++i) {
        game.Must("touch 0 move" + at(i / 12.0));
        game.Must("frames 1");
    }
    game.Must("touch 0 up" + at(1.0));
    game.Must("wait 0.5");
}

// A small level from whose start view no free box shows its way, though a turn would show one.
std::string LineWithNothingInSight(RunnerSession& game) {
    for (const std::string sizes : {"2|1|1|", "1|1|2|", "2|1|2|"}) {
        const int cells = sizes == "2|1|2|" ? 4 : 2;
        for (int code = 0; code < 1296; ++code) {
            std::string line = sizes;
            int rest = code;
            for (int i = 0; i < cells; ++i) {
                line.push_back(static_cast<char>('1' + rest % 6));
                rest /= 6;
            }
            if (rest > 0) break;
            game.Must("buildline " + line);
            game.Must("wait 2");
            bool turnShowsOne = false;
            if (ShowingNow(&turnShowsOne).empty() && turnShowsOne) return line;
        }
    }
    return {};
}
}  // namespace

TEST(HintRunner, ABoxThatCanLeaveShowsWithTheTutorialsFingerAndHighlight) {
    RunnerSession game;
    StartLevel(game, ROW);
    EXPECT_EQ(Hint(game), Json({{"cell", nullptr}, {"drag", nullptr}}));
    const int writes = game.runner().game().StoreWrites();
    game.Must("press HintButton");
    game.Must("frames 2");
    EXPECT_EQ(game.runner().game().StoreWrites(), writes + 1) << "the charge and the hint's record: one save";
    const Json shown = game.State();
    const Json cell = shown["hint"]["cell"];
    ASSERT_TRUE(cell.is_number()) << shown["hint"];
    EXPECT_TRUE(shown["hint"]["drag"].is_null());
    const std::vector<int> showing = ShowingNow();
    EXPECT_NE(std::find(showing.begin(), showing.end(), cell.get<int>()), showing.end()) << "a free box in sight";
    EXPECT_EQ(shown["tutorial"]["highlight"], cell);
    ASSERT_TRUE(shown["tutorial"]["finger"].is_array());
    EXPECT_EQ(shown["profile"]["HintsTaken"], 1);

    // Pressed again while it shows: nothing more is charged or saved.
    const int again = game.runner().game().StoreWrites();
    game.Must("press HintButton");
    game.Must("frames 2");
    EXPECT_EQ(game.runner().game().StoreWrites(), again);
    EXPECT_EQ(game.State()["profile"]["HintsTaken"], 1);

    // Its box taken where the finger shows it: the hint is over, the box gone.
    const int x = cell.get<int>();  // the row lies along x
    game.TouchCell(x, 0, 0);
    game.Must("wait 1");
    const Json after = game.State();
    EXPECT_EQ(after["hint"], Json({{"cell", nullptr}, {"drag", nullptr}}));
    EXPECT_EQ(after["cells"].get<std::string>()[static_cast<std::size_t>(x)], '0');
    EXPECT_TRUE(after["tutorial"]["highlight"].is_null());
}

TEST(HintRunner, ATapOnAnotherBoxHidesIt) {
    RunnerSession game;
    StartLevel(game, ROW);
    game.Must("press HintButton");
    game.Must("frames 2");
    ASSERT_TRUE(Hint(game)["cell"].is_number());
    ASSERT_NE(Hint(game)["cell"], 2);
    game.TouchCell(2, 0, 0);  // the blocked middle box: it bumps, the hint goes
    game.Must("frames 2");
    EXPECT_TRUE(Hint(game)["cell"].is_null());
    EXPECT_TRUE(game.State()["tutorial"]["highlight"].is_null());
}

TEST(HintRunner, FromAViewWithNoFreeBoxInSightTheDragLeadsToOnePaidOnce) {
    RunnerSession game;
    StartLevel(game, ROW);
    const std::string line = LineWithNothingInSight(game);
    ASSERT_FALSE(line.empty()) << "no small level hides every free box from its start view";
    game.Must("wait 1");
    game.Must("press HintButton");
    game.Must("frames 2");
    const Json first = game.State();
    const Json drag = first["hint"]["drag"];
    ASSERT_TRUE(drag.is_array()) << line << ": " << first["hint"];
    EXPECT_TRUE(first["hint"]["cell"].is_null());
    EXPECT_TRUE(first["tutorial"]["finger"].is_array()) << "the finger shows the drag";
    EXPECT_GT(std::hypot(drag[0].get<double>(), drag[1].get<double>()), 100.0);

    Drag(game, drag);
    const Json turned = game.State();
    const Json cell = turned["hint"]["cell"];
    ASSERT_TRUE(cell.is_number()) << line << ": after the drag " << turned["hint"];
    const std::vector<int> showing = ShowingNow();
    EXPECT_NE(std::find(showing.begin(), showing.end(), cell.get<int>()), showing.end());
    EXPECT_EQ(turned["profile"]["HintsTaken"], first["profile"]["HintsTaken"]) << "paid once";
    EXPECT_EQ(turned["profile"]["Coins"], first["profile"]["Coins"]);

    // Turned back, where its way does not show: the hint goes.
    Drag(game, Json::array({-drag[0].get<double>(), -drag[1].get<double>()}));
    EXPECT_TRUE(ShowingNow().empty());
    EXPECT_TRUE(Hint(game)["cell"].is_null());
    EXPECT_TRUE(Hint(game)["drag"].is_null());
}

TEST(HintRunner, TheFirstThreeAreFreeThenCoinsThenAVideo) {
    struct Case {
        const char* name;
        int hintsTaken;
        int coins;
        int coinsAfter;
        bool video;  // a video pays: it is watched to its end first
    };
    const Case cases[] = {
        {"a new player's first", 0, 0, 0, false},
        {"the third", 2, 70, 70, false},
        {"coins enough", 3, 70, 70 - GameManager::COIN_HINT, false},
        {"just enough", 3, GameManager::COIN_HINT, 0, false},
        {"too few coins", 3, GameManager::COIN_HINT - 1, GameManager::COIN_HINT - 1, true},
    };
    for (const Case& c : cases) {
        RunnerSession game;
        StartLevel(game, ROW, c.hintsTaken, c.coins);
        game.Must("wait 2");  // a video has loaded
        game.Must("press HintButton");
        if (c.video) {
            game.Must("frames 2");
            EXPECT_TRUE(Hint(game)["cell"].is_null()) << c.name << ": nothing before the video";
            game.Must("wait 6");
            game.Must("press AdClose");
            game.Must("wait 1");
        }
        game.Must("frames 2");
        const Json state = game.State();
        EXPECT_TRUE(state["hint"]["cell"].is_number()) << c.name;
        EXPECT_EQ(state["profile"]["Coins"], c.coinsAfter) << c.name;
        EXPECT_EQ(state["profile"]["HintsTaken"], c.hintsTaken + 1) << c.name;
        // Read back from disk after a relaunch that wrote nothing on the way out.
        game.Must("restart kill");
        game.Must("wait 1");
        EXPECT_EQ(game.State()["profile"]["Coins"], c.coinsAfter) << c.name;
        EXPECT_EQ(game.State()["profile"]["HintsTaken"], c.hintsTaken + 1) << c.name;
    }
}

TEST(HintRunner, WithTooFewCoinsAndNoVideoReadyNothingIsShownOrCharged) {
    RunnerOptions options;
    options.game.sdk.adsFill = 0.0f;
    RunnerSession game(options);
    StartLevel(game, ROW, 3, 10);
    game.Must("press HintButton");
    game.Must("frames 5");
    const Json state = game.State();
    EXPECT_TRUE(state["hint"]["cell"].is_null());
    EXPECT_EQ(state["profile"]["HintsTaken"], 3);
    EXPECT_EQ(state["profile"]["Coins"], 10);
    const Json screens = state["screens"];
    EXPECT_NE(std::find(screens.begin(), screens.end(), "PopupErrorAds"), screens.end()) << screens;
}
