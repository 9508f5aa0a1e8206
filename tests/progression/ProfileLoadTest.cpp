/*
 * Starts the game over and over on a chosen stored profile and checks what comes out: the profile
 * in memory, the text written back, the number of saves and the text set aside. Most stored
 * records come from one first-start text, turned into a played profile and then altered by the
 * case at hand. The cases go through tables, each row building its own ProfileTestScene, so
 * nothing stored by one row reaches the next. Within a row the store is filled first, then StartUp
 * runs, and the results are read after it.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/store/Json.h"
#include "progression/ProfileTestScene.h"

#include <climits>
#include <functional>

namespace {
using Json = nlohmann::ordered_json;

// Compared with the stored profile as text, so the order of the members matters here as well as
// their values. The lists hold ten skins and eight trails with the first of each unlocked, and the
// three bands begin at levels 1, 11 and 31.
const char* const FIRST_START_RECORD = R"({"LevelEasy":1,"LevelMedium":11,"LevelHard":31,"currentLevelData":"","currentRank":1,)"
                                       R"("currentBoxOfRank":0,"Coins":0,"SkinIndex":0,"TrailIndex":0,"Skins":[1,0,0,0,0,0,0,0,0,0],)"
                                       R"("Trails":[1,0,0,0,0,0,0,0],"HintsTaken":0})";

// A played profile, edited by `change`, as stored text.
std::string ProfileWith(const std::function<void(Json&)>& change) {
    // The ordered JSON type keeps the members in the order of the text, so the dump differs from a
    // stored profile only in the values changed.
    Json record = Json::parse(FIRST_START_RECORD);
    record["LevelEasy"] = 4;
    record["LevelMedium"] = 15;
    record["Coins"] = 250;
    record["currentRank"] = 3;
    record["Skins"][1] = 1;
    record["SkinIndex"] = 1;
    // Runs last, so a case can overwrite any value set above. What it leaves alone stays at the
    // played values, such as 250 coins, which differ from a new profile's and so show whether a
    // member was really read.
    change(record);
    return record.dump();
}

// A locked entry is a 0 and an unlocked one a 1.
std::vector<int> Locked(std::size_t count) { return std::vector<int>(count, 0); }
}  // namespace

TEST(ProfileLoad, FirstStartStoresTheNewProfileOnce) {
    ProfileTestScene game;
    game.StartUp();
    EXPECT_EQ(game.StoredProfile(), FIRST_START_RECORD);
    EXPECT_EQ(game.SaveCount(), 1);
    ASSERT_TRUE(game.manager->playerData);
    EXPECT_EQ(*game.manager->playerData, PlayerData());
}

// Growing is no damage: the lists are filled up and the result saved, but only if something was
// added.
TEST(ProfileLoad, ShortSkinAndTrailListsGrowWithLockedEntriesAndAreSavedOnce) {
    struct Case {
        std::size_t storedSkins, storedTrails;
        std::size_t skins, trails;
        int saves;
    };
    // Each row gives the stored skins and trails, then the sizes expected after loading, then the
    // saves. In {3, 2, 10, 8, 1} both lists grow and still share one save; in {12, 8, 12, 8, 0}
    // nothing is added, so nothing is written.
    const Case cases[] = {
        {6, 8, 10, 8, 1},  {10, 5, 10, 8, 1}, {3, 2, 10, 8, 1}, {12, 8, 12, 8, 0},  // a longer list is kept whole
        {10, 8, 10, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storedSkins << " skins, " << c.storedTrails << " trails");
        // All stored entries are unlocked, so an added 0 can be told from one that was there
        // before.
        std::vector<int> skins(c.storedSkins, 1);
        std::vector<int> trails(c.storedTrails, 1);
        ProfileTestScene game(StoredProfileText(ProfileWith([&](Json& record) {
            record["Skins"] = skins;
            record["Trails"] = trails;
        })));
        game.StartUp();
        const PlayerData& data = *game.manager->playerData;
        // The sizes are asserted before the ranges below are cut out of the lists, as an iterator
        // past the end of a shorter list would be undefined behaviour.
        ASSERT_EQ(data.Skins.size(), c.skins);
        ASSERT_EQ(data.Trails.size(), c.trails);
        // What was stored stays as it was; the new entries come locked.
        EXPECT_EQ(std::vector<int>(data.Skins.begin(), data.Skins.begin() + static_cast<long>(std::min(c.storedSkins, c.skins))),
                  std::vector<int>(std::min(c.storedSkins, c.skins), 1));
        // With 6 stored skins, entries 6 to 9 are the new ones, and all four must be 0.
        if (c.skins > c.storedSkins) {
            EXPECT_EQ(std::vector<int>(data.Skins.begin() + static_cast<long>(c.storedSkins), data.Skins.end()),
                      Locked(c.skins - c.storedSkins));
        }
        if (c.trails > c.storedTrails) {
            EXPECT_EQ(std::vector<int>(data.Trails.begin() + static_cast<long>(c.storedTrails), data.Trails.end()),
                      Locked(c.trails - c.storedTrails));
        }
        EXPECT_EQ(game.SaveCount(), c.saves);
        if (c.saves > 0) {
            EXPECT_EQ(game.StoredProfile(), data.ToText());
        }
    }
}

TEST(ProfileLoad, DamagedProfilesKeepWhatCanBeReadAndTheTextThatCannot) {
    struct Case {
        const char* what;
        // Not a plain string, because one case stores a number under the profile's key.
        KeyValue stored;
        // True where the stored value holds something the rewritten profile does not carry, an
        // unknown member included. Empty text, missing members and short lists lose nothing and
        // leave this false.
        bool keptAside;
        std::function<void(const PlayerData&)> check;
    };
    // The lambdas in the table hold this by reference, so it has to be declared before them and
    // outlive the loop.
    const PlayerData fresh;
    const Case cases[] = {
        {"not JSON", std::string("this is no profile"), true, [&](const PlayerData& d) { EXPECT_EQ(d, fresh); }},
        {"not an object", std::string("[4,15,31]"), true, [&](const PlayerData& d) { EXPECT_EQ(d, fresh); }},
        {"a number in the store", 42, true, [&](const PlayerData& d) { EXPECT_EQ(d, fresh); }},
        {"empty text", std::string(""), false, [&](const PlayerData& d) { EXPECT_EQ(d, fresh); }},
        {"cut short", std::string(R"({"LevelEasy":4,"Coins":250,"Skins":[1,1,0,0,0,0,0,0,0,0],"Tra)"), true,
         [&](const PlayerData& d) {
             // The cut falls in the name after the skins, so the three members before it are whole
             // and are kept, while the trails take their first-start values.
             EXPECT_EQ(d.LevelEasy, 4);
             EXPECT_EQ(d.Coins, 250);
             EXPECT_EQ(d.Skins[1], 1);
             EXPECT_EQ(d.Trails, fresh.Trails);
         }},
        {"cut short inside a list", std::string(R"({"Coins":250,"Skins":[1,1,0)"), true,
         [&](const PlayerData& d) {
             EXPECT_EQ(d.Coins, 250);
             // The cut falls inside this list, so its three readable entries are dropped with it
             // rather than filled up to ten.
             EXPECT_EQ(d.Skins, fresh.Skins);
         }},
        {"stray bytes after the record", ProfileWith([](Json&) {}) + "\x01xyz", true,
         [&](const PlayerData& d) {
             EXPECT_EQ(d.Coins, 250);
             EXPECT_EQ(d.SkinIndex, 1);
         }},
        {"members of the wrong type", ProfileWith([](Json& r) {
             // Four kinds of mismatch, among them 4.5, which is a number but not a whole one. Each
             // such member falls back to its first-start value alone; the others keep what was
             // stored.
             r["Coins"] = "lots";
             r["LevelEasy"] = 4.5;
             r["Skins"] = "all";
             r["currentLevelData"] = 7;
         }),
         true,
         [&](const PlayerData& d) {
             EXPECT_EQ(d.Coins, 0);
             EXPECT_EQ(d.LevelEasy, 1);
             EXPECT_EQ(d.Skins, fresh.Skins);
             EXPECT_EQ(d.SkinIndex, 1);  // still a skin of the new list
             EXPECT_EQ(d.currentLevelData, "");
             EXPECT_EQ(d.LevelMedium, 15);
             EXPECT_EQ(d.currentRank, 3);
         }},
        {"a list entry that is not a number", ProfileWith([](Json& r) {
             r["Skins"][2] = "x";
             // Set after the bad entry, to show that reading the list goes on past it.
             r["Skins"][3] = 1;
         }),
         true,
         [&](const PlayerData& d) {
             EXPECT_EQ(d.Skins[1], 1);
             EXPECT_EQ(d.Skins[2], 0);
             EXPECT_EQ(d.Skins[3], 1);
         }},
        {"an unknown member", ProfileWith([](Json& r) { r["Gems"] = 5; }), true,
         [&](const PlayerData& d) { EXPECT_EQ(d.Coins, 250); }},
        {"missing members", std::string(R"({"Coins":250,"LevelMedium":15})"), false,
         [&](const PlayerData& d) {
             EXPECT_EQ(d.Coins, 250);
             EXPECT_EQ(d.LevelMedium, 15);
             EXPECT_EQ(d.LevelEasy, 1);
             EXPECT_EQ(d.Skins, fresh.Skins);
             EXPECT_EQ(d.Trails, fresh.Trails);
         }},
        {"skin index past the list", ProfileWith([](Json& r) { r["SkinIndex"] = 10; }), true,
         [&](const PlayerData& d) {
             // Ten skins have indices 0 to 9, so 10 is the first one out of range and falls back
             // to 0.
             EXPECT_EQ(d.SkinIndex, 0);
             EXPECT_EQ(d.Coins, 250);
         }},
        {"negative skin index", ProfileWith([](Json& r) { r["SkinIndex"] = -1; }), true,
         [&](const PlayerData& d) { EXPECT_EQ(d.SkinIndex, 0); }},
        {"trail index below -1", ProfileWith([](Json& r) { r["TrailIndex"] = -2; }), true,
         [&](const PlayerData& d) { EXPECT_EQ(d.TrailIndex, 0); }},
        {"trail index past the list", ProfileWith([](Json& r) { r["TrailIndex"] = 8; }), true,
         [&](const PlayerData& d) { EXPECT_EQ(d.TrailIndex, 0); }},
        {"skin index of a list that grows", ProfileWith([](Json& r) {
             r["Skins"] = {1, 0, 0, 0, 0, 0};
             // Index 8 is past the six stored skins but within the ten there are after growing, so
             // the range has to be checked against the grown list.
             r["SkinIndex"] = 8;
         }),
         false, [&](const PlayerData& d) { EXPECT_EQ(d.SkinIndex, 8); }},
        {"band below its first level", ProfileWith([](Json& r) { r["LevelMedium"] = 0; }), true,
         [&](const PlayerData& d) {
             // The band goes back to its own first level, 11, and the easy band keeps its
             // progress.
             EXPECT_EQ(d.LevelMedium, 11);
             EXPECT_EQ(d.LevelEasy, 4);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The text expected beside the profile: a string exactly as stored, a number as its JSON
        // text, so 42 becomes "42".
        const std::string original = std::holds_alternative<std::string>(c.stored) ? std::get<std::string>(c.stored)
                                                                                   : DumpJson(KeyValueToJson(c.stored));
        LogCapture log;
        ProfileTestScene game({{GameManager::KEY_PLAYER_DATA, c.stored}});
        game.StartUp();

        // The start-up reaches its end whatever was stored.
        EXPECT_FALSE(game.splash->gameObject().activeSelf());
        EXPECT_EQ(game.game->hides, 1);
        ASSERT_TRUE(game.manager->playerData);
        c.check(*game.manager->playerData);
        if (c.keptAside) {
            EXPECT_FALSE(log.Lines().empty());
        }

        // The repaired profile is written once; the text as it was is kept beside it.
        EXPECT_EQ(game.SaveCount(), 1);
        // This holds for the cases with nothing set aside too: their text also differs from the
        // full record.
        EXPECT_EQ(game.StoredProfile(), game.manager->playerData->ToText());
        const std::string aside = std::string(GameManager::KEY_UNREADABLE_PLAYER_DATA) + "1";
        EXPECT_EQ(game.StoredText(aside), c.keptAside ? original : "<absent>");

        // Later saves leave it alone, and the next start reads a clean profile.
        game.manager->UpdateCoin(5);
        EXPECT_EQ(game.StoredText(aside), c.keptAside ? original : "<absent>");
        // The second game gets the whole store, the kept text included. No save and no entry
        // numbered 2 show that the repaired profile loads without another repair.
        ProfileTestScene again(game.Stored());
        again.StartUp();
        EXPECT_EQ(again.SaveCount(), 0);
        EXPECT_EQ(again.StoredText(std::string(GameManager::KEY_UNREADABLE_PLAYER_DATA) + "2"), "<absent>");
    }
}

// Values the game cannot use, or a text that names a member twice, are repaired as the damaged
// ones above are, and each says so.
TEST(ProfileLoad, ValuesItCannotUseAndMembersNamedTwiceAreRepairedWithAWarning) {
    struct Case {
        const char* what;
        std::string stored;
        const char* warning;
        std::function<void(const PlayerData&)> check;
    };
    // The played profile with "Coins" written once more, before the others.
    const std::string twice = "{\"Coins\":99," + ProfileWith([](Json&) {}).substr(1);
    const Case cases[] = {
        {"coins below zero", ProfileWith([](Json& r) { r["Coins"] = -5; }), "Coins -5 is below 0",
         [](const PlayerData& d) {
             EXPECT_EQ(d.Coins, 0);
             EXPECT_EQ(d.LevelEasy, 4);
         }},
        {"the fewest coins an int holds", ProfileWith([](Json& r) { r["Coins"] = INT_MIN; }), "is below 0",
         [](const PlayerData& d) { EXPECT_EQ(d.Coins, 0); }},
        {"coins named twice", twice, "Coins is there more than once; the last is read",
         [](const PlayerData& d) {
             EXPECT_EQ(d.Coins, 250);
             EXPECT_EQ(d.SkinIndex, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        ProfileTestScene game({{GameManager::KEY_PLAYER_DATA, c.stored}});
        game.StartUp();
        ASSERT_TRUE(game.manager->playerData);
        c.check(*game.manager->playerData);
        EXPECT_TRUE(log.Contains(c.warning)) << testing::PrintToString(log.Lines());
        EXPECT_EQ(game.SaveCount(), 1);
        EXPECT_EQ(game.StoredProfile(), game.manager->playerData->ToText());
        // The text is valid JSON in these cases, yet it is kept whole, since the repaired record
        // no longer shows the value that was replaced.
        EXPECT_EQ(game.StoredText(std::string(GameManager::KEY_UNREADABLE_PLAYER_DATA) + "1"), c.stored);
    }
}

TEST(ProfileLoad, AnEarlierKeptTextIsNeverWrittenOver) {
    const std::string first = std::string(GameManager::KEY_UNREADABLE_PLAYER_DATA) + "1";
    LogCapture log;
    // Number 1 is taken before the start-up, so the new damaged text has to go to the next free
    // number, 2.
    ProfileTestScene game({{GameManager::KEY_PLAYER_DATA, std::string("{broken")}, {first, std::string("older")}});
    game.StartUp();
    EXPECT_EQ(game.StoredText(first), "older");
    EXPECT_EQ(game.StoredText(std::string(GameManager::KEY_UNREADABLE_PLAYER_DATA) + "2"), "{broken");
}
