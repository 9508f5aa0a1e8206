/*
 * Runs the progression rules through a started game and checks both the live profile and its
 * stored text. A test that needs a given state writes a PlayerData as the stored profile, lets
 * StartUp load it, then calls the game manager and compares the results. StartUp has to come
 * first, because the manager refuses changes until the profile is loaded. Save counts and event
 * counters show whether a change was also written and announced.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "progression/ProfileTestScene.h"

#include <climits>

namespace {
// A started game whose profile is `data`.
KeyValueMap Stored(const PlayerData& data) { return StoredProfileText(data.ToText()); }

// Listens to OnRankUp while it lives.
class RankUps {
public:
    // The listener captures this, so the object must stay where it was built until the destructor
    // removes it by id.
    RankUps() : _id(GameEvents::OnRankUp.Add([this] { ++count; })) {}
    ~RankUps() { GameEvents::OnRankUp.Remove(_id); }
    // A copy would hold the same id and remove the listener while the first object still counts on
    // it.
    RankUps(const RankUps&) = delete;
    RankUps& operator=(const RankUps&) = delete;
    int count = 0;

private:
    // Declared after count, so count is already zero when the listener is registered.
    ListenerId _id;
};
}  // namespace

TEST(Economy, PassLevelMovesOnlyThatBandAndOnlyFromItsFirstUnpassedLevel) {
    struct Case {
        int easy, medium, hard;
        int level;
        int wantEasy, wantMedium, wantHard;
    };
    // The rows put the band edges at 10/11 and 30/31. With fields 1, 11 and 31, passing 11 moves
    // only the medium field, to 12. Passing 10 with easy at 10 gives 11, one past the easy band.
    const Case cases[] = {
        {10, 11, 31, 10, 11, 11, 31}, {1, 11, 31, 11, 1, 12, 31}, {1, 11, 31, 31, 1, 11, 32},
        {1, 11, 31, 40, 1, 11, 32},  // a level past the band's field moves it on by one only
        {8, 11, 31, 5, 8, 11, 31},   // replaying a passed level changes nothing
        {1, 30, 31, 30, 1, 31, 31},   {1, 11, 60, 60, 1, 11, 61}, {11, 31, 61, 61, 11, 31, 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "PassLevel(" << c.level << ")");
        PlayerData data;
        data.LevelEasy = c.easy;
        data.LevelMedium = c.medium;
        data.LevelHard = c.hard;
        ProfileTestScene game(Stored(data));
        game.StartUp();
        // Taken after start-up, so that only the save made by PassLevel is counted below.
        const int saves = game.SaveCount();
        game.manager->PassLevel(c.level);
        const PlayerData& after = *game.manager->playerData;
        EXPECT_EQ(after.LevelEasy, c.wantEasy);
        EXPECT_EQ(after.LevelMedium, c.wantMedium);
        EXPECT_EQ(after.LevelHard, c.wantHard);
        EXPECT_EQ(game.SaveCount(), saves + 1);  // saved even when nothing changed
        EXPECT_EQ(game.StoredProfile(), after.ToText());
    }
}

TEST(Economy, EveryFortyFifthBoxRaisesTheRankAndTheTwentiethAfterTurnsOneBoxGold) {
    ProfileTestScene game;
    game.StartUp();
    RankUps rankUps;
    GameManager& manager = *game.manager;
    // A reference to the live profile, so each check below sees the latest values.
    const PlayerData& data = *manager.playerData;

    // From start-up the counter would need 120 boxes: the first rank has no gold box.
    for (int box = 1; box <= 44; ++box) manager.AddBoxToUpRank();
    EXPECT_EQ(data.currentBoxOfRank, 44);
    EXPECT_EQ(rankUps.count, 0);
    manager.AddBoxToUpRank();
    EXPECT_EQ(data.currentRank, 2);
    EXPECT_EQ(data.currentBoxOfRank, 0);
    EXPECT_EQ(data.Coins, 10) << "a rank-up pays 10 coins";
    EXPECT_EQ(rankUps.count, 1);
    EXPECT_EQ(manager.currentNumBoxGold, 0);
    EXPECT_EQ(game.game->goldBoxes, 0);

    // The gold box appears at box 20 and the count stays 1 up to box 45, so a rank gives no second
    // one.
    for (int box = 1; box <= 45; ++box) {
        manager.AddBoxToUpRank();
        EXPECT_EQ(game.game->goldBoxes, box < 20 ? 0 : 1) << "box " << box << " of rank 2";
    }
    EXPECT_EQ(data.currentRank, 3);
    EXPECT_EQ(rankUps.count, 2);
    EXPECT_EQ(game.StoredProfile(), data.ToText());

    // No box can be tapped at the twentieth: this rank passes without one.
    game.game->boxCanBeTapped = false;
    for (int box = 1; box <= 20; ++box) manager.AddBoxToUpRank();
    // The missed chance switches the counter off, so boxes 21 to 44 add no gold box even though
    // one can be tapped again.
    EXPECT_EQ(manager.currentNumBoxGold, GameManager::GOLD_BOX_COUNTER_OFF);
    game.game->boxCanBeTapped = true;
    for (int box = 21; box <= 44; ++box) manager.AddBoxToUpRank();
    EXPECT_EQ(game.game->goldBoxes, 1);
}

TEST(Economy, RankCountsStoredNearOrPastTheEndRaiseTheRankWithTheNextBox) {
    // One more box makes 45, 46 or 91, all at or past the 45 needed. The surplus is dropped: even
    // 91 raises the rank once, from 9 to 10, and the count restarts at 0.
    for (const int stored : {44, 45, 90}) {
        SCOPED_TRACE(stored);
        PlayerData data;
        data.currentRank = 9;
        data.currentBoxOfRank = stored;
        ProfileTestScene game(Stored(data));
        game.StartUp();
        RankUps rankUps;
        game.manager->AddBoxToUpRank();
        EXPECT_EQ(game.manager->playerData->currentRank, 10);
        EXPECT_EQ(game.manager->playerData->currentBoxOfRank, 0);
        EXPECT_EQ(rankUps.count, 1);
    }
}

TEST(Economy, CoinsCanBeSpentAndStopAtTheLargestInt) {
    PlayerData data;
    // Only 100 below the limit, so the win reward has to be clamped instead of overflowing.
    data.Coins = INT_MAX - 100;
    ProfileTestScene game(Stored(data));
    game.StartUp();
    game.manager->UpdateCoin(GameManager::COIN_WIN_REWARD);
    EXPECT_EQ(game.manager->playerData->Coins, INT_MAX);
    game.manager->UpdateCoin(-GameManager::COIN_UNLOCK_SKIN);
    // The price is taken from the clamped total; the part of the reward that did not fit is not
    // remembered.
    EXPECT_EQ(game.manager->playerData->Coins, INT_MAX - 600);
    EXPECT_EQ(game.StoredProfile(), game.manager->playerData->ToText());
}

TEST(Economy, UnlockingChoosesSavesAndNotifies) {
    ProfileTestScene game;
    game.StartUp();
    GameManager& manager = *game.manager;
    int skinChanges = 0;
    int trailChanges = 0;
    manager.OnChangeSkin.Add([&] { ++skinChanges; });
    manager.OnChangeTrail.Add([&] { ++trailChanges; });

    manager.UnlockSkin(3);
    EXPECT_EQ(manager.playerData->Skins[3], 1);
    EXPECT_EQ(manager.playerData->SkinIndex, 3);
    manager.UnlockSkin(0);  // already unlocked: only the choice changes
    // Skin 3 stays unlocked after the choice returns to 0. The list has ten entries, so index 10
    // below is the first one past its end.
    EXPECT_EQ(manager.playerData->Skins, (std::vector<int>{1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(manager.playerData->SkinIndex, 0);
    EXPECT_EQ(skinChanges, 2);

    manager.UnLockTrail(7);
    EXPECT_EQ(manager.playerData->Trails[7], 1);
    EXPECT_EQ(manager.playerData->TrailIndex, 7);
    EXPECT_EQ(trailChanges, 1);
    EXPECT_EQ(game.StoredProfile(), manager.playerData->ToText());

    // Dropping the trail notifies but waits for the next save.
    const int saves = game.SaveCount();
    manager.RemoveTrail();
    EXPECT_EQ(manager.playerData->TrailIndex, -1);
    EXPECT_EQ(trailChanges, 2);
    EXPECT_EQ(game.SaveCount(), saves);

    // Indexes of no skin or trail are refused instead of writing past the lists.
    LogCapture log;
    // A copy, not a reference, so the comparison can reveal a change made by the refused calls.
    const PlayerData before = *manager.playerData;
    manager.UnlockSkin(10);
    manager.UnlockSkin(-1);
    manager.UnLockTrail(8);
    EXPECT_EQ(*manager.playerData, before);
    EXPECT_EQ(skinChanges, 2);
    EXPECT_EQ(trailChanges, 2);
    // One log line for each refused call.
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(Economy, ChangesBeforeTheProfileIsLoadedAreRefused) {
    LogCapture log;
    ProfileTestScene game;
    game.RunFor(0.2);  // start-up has not loaded the profile yet
    ASSERT_FALSE(game.manager->playerData);
    game.manager->UpdateCoin(200);
    game.manager->AddBoxToUpRank();
    game.manager->SaveLevelPlaying("3");
    EXPECT_EQ(game.SaveCount(), 0);
    EXPECT_EQ(log.Lines().size(), 3u);
    game.StartUp();
    // The refused changes were dropped, not queued: once loaded, the profile still equals a
    // default one.
    EXPECT_EQ(*game.manager->playerData, PlayerData());
}
