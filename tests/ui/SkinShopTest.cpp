// The skin shop over the app's screens and managers: items, choosing, the random unlock with its
// animation, the video, and what reaches the stored profile.
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/store/KeyValueStore.h"
#include "sdk/SdkEventLog.h"
#include "tests/ui/LevelEndTestScene.h"
#include "ui/SkinItem.h"
#include "ui/TabSkinController.h"
#include "ui/UISkinShopController.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {
// Each test changes the profile in memory first and then calls Open, which stores it and fills
// shop; until then shop is null. Later checks compare three views of one state: the items' faces,
// the live profile and the stored JSON.
class SkinShop : public ::testing::Test {
protected:
    // ShopSetup is static because it runs while test is still being built, before the fixture has
    // any finished member to offer.
    SkinShop() : test(ShopSetup()) {}
    static LevelEndSetup ShopSetup() {
        LevelEndSetup setup;
        setup.navigation = true;
        return setup;
    }
    // Opens the shop from the main menu, with the profile as the test has set it stored.
    void Open() {
        // Saving first gives Stored a text that matches the live profile, so a later difference
        // comes from what the shop did.
        GameManager::Instance()->SavePlayerData();
        // ASSERT_EQ only compiles in a function that returns void, so the shop is handed over
        // through the member instead of a return value.
        ASSERT_EQ(test.Press("Skins"), UIClickResult::Clicked);
        test.RunFor(0.5);
        shop = test.scene().Find("SkinShop")->GetComponent<UISkinShopController>();
    }
    PlayerData& Profile() { return *GameManager::Instance()->playerData; }
    // The profile as it is stored now.
    nlohmann::json Stored() {
        return nlohmann::json::parse(test.scene().GetService<KeyValueStore>()->GetString(GameManager::KEY_PLAYER_DATA));
    }
    SkinItem* Item(const std::string& name) { return test.scene().Find(name, true)->GetComponent<SkinItem>(); }
    // The faces of a tab's items: i icon, m mystery; upper case when framed.
    std::string Faces(const char* prefix, int count) {
        // One character per item, in index order: "Immm" means item 0 shows its icon and has the
        // frame, while items 1 to 3 show the mystery face without one.
        std::string faces;
        for (int i = 0; i < count; ++i) {
            SkinItem* item = Item(prefix + std::to_string(i));
            const bool framed = item->border->activeSelf();
            const char face = item->groupIcon->activeSelf() ? 'i' : 'm';
            // Moves the letter from the lower to the upper case range, so a framed 'm' becomes
            // 'M'. The arithmetic yields an int, hence the cast back to char.
            faces.push_back(framed ? static_cast<char>(face - 'a' + 'A') : face);
        }
        return faces;
    }
    std::vector<std::string> AnalyticsNames() {
        // Taking the events also removes them from the log, so a call reports just what happened
        // since the one before. Each entry is the event's name, a colon and its parameters as
        // compact JSON, and events of other services are dropped along the way.
        std::vector<std::string> names;
        for (const auto& line : test.scene().GetService<SdkServices>()->eventLog()->TakeRecent()) {
            if (line["service"] == "analytics")
                names.push_back(line["name"].get<std::string>() + ":" + line["parameters"].dump());
        }
        return names;
    }

    LevelEndTestScene test;
    UISkinShopController* shop = nullptr;
};
}  // namespace

TEST_F(SkinShop, ANewProfileHasTheFirstItemOfEachTabChosenAndTheRestLocked) {
    Open();
    EXPECT_EQ(Faces("SkinItem", 10), "Immmmmmmmm");
    EXPECT_EQ(test.Press("ShopTabTrail"), UIClickResult::Clicked);
    EXPECT_EQ(Faces("TrailItem", 8), "Immmmmmm");
    // The results tell the two refusals apart: Inactive for an item whose tab is not shown,
    // NotInteractable for one that is shown but locked.
    EXPECT_EQ(test.Press("SkinItem0"), UIClickResult::Inactive) << "the other tab is hidden";
    EXPECT_EQ(test.Press("TrailItem3"), UIClickResult::NotInteractable) << "locked items do not respond";
    EXPECT_EQ(Profile().TrailIndex, 0);
}

TEST_F(SkinShop, ChoosingAnUnlockedItemChoosesItAndReportsSkinsOnly) {
    // A 1 in these lists marks an unlocked entry. It has to be there before Open, and entry 0 is
    // already 1 in a new profile.
    Profile().Skins[4] = 1;
    Profile().Trails[2] = 1;
    Open();
    // Discards the events logged while opening, which would otherwise turn up in the first
    // comparison below.
    AnalyticsNames();
    // Opening the shop is itself a button press, so cues are compared with this starting count and
    // not with zero.
    const int cues = test.buttonCues;
    int changes = 0;
    GameManager::Instance()->OnChangeSkin.Add([&changes] { ++changes; });
    // Pressing the item that is already chosen still gives the button cue, but raises no change
    // and reports nothing.
    EXPECT_EQ(test.Press("SkinItem0"), UIClickResult::Clicked) << "the chosen one";
    EXPECT_EQ(test.buttonCues, cues + 1);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(AnalyticsNames().empty());

    EXPECT_EQ(test.Press("SkinItem4"), UIClickResult::Clicked);
    // The frame has moved from item 0 to item 4; item 0 keeps its icon because it stays unlocked.
    EXPECT_EQ(Faces("SkinItem", 10), "immmImmmmm");
    EXPECT_EQ(Stored()["SkinIndex"], 4);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{R"(CurrentSkin:{"Skin":"Skin_4"})"}));

    test.Press("ShopTabTrail");
    EXPECT_EQ(test.Press("TrailItem2"), UIClickResult::Clicked);
    EXPECT_EQ(Stored()["TrailIndex"], 2);
    EXPECT_EQ(Faces("TrailItem", 8), "imImmmmm");
    // A new trail is stored and framed just like a skin, yet sends no analytics event.
    EXPECT_TRUE(AnalyticsNames().empty());
}

TEST_F(SkinShop, TheRandomUnlockNeedsSixHundredCoins) {
    // One coin below the price. The button still answers and gives its cue, so the refusal shows
    // in the unchanged profile and not in the press result.
    Profile().Coins = 599;
    Open();
    const nlohmann::json before = Stored();
    const int cues = test.buttonCues;
    EXPECT_EQ(test.Press("ShopUnlockRandom"), UIClickResult::Clicked);
    // A second is long enough for a wrongly started animation to move the frame before the faces
    // are compared.
    test.RunFor(1.0);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(test.buttonCues, cues + 1);
    EXPECT_EQ(Faces("SkinItem", 10), "Immmmmmmmm");
}

TEST_F(SkinShop, SixHundredCoinsUnlockOneLockedEntrySavedAtOnceThenTheFrameBlinksForFiveSeconds) {
    Profile().Coins = 600;
    Open();
    TabSkinController* tab = shop->tabBox.get();
    EXPECT_EQ(test.Press("ShopUnlockRandom"), UIClickResult::Clicked);
    // Read before another frame runs, which proves that the payment, the unlock and the new choice
    // are stored ahead of the animation.
    const nlohmann::json stored = Stored();
    EXPECT_EQ(stored["Coins"], 0);
    // The pick is random, so the test learns the index from the stored choice. It must be at least
    // 1, since entry 0 was unlocked already.
    const int unlocked = stored["SkinIndex"];
    EXPECT_GE(unlocked, 1);
    std::vector<int> skins = stored["Skins"];
    EXPECT_EQ(skins[static_cast<std::size_t>(unlocked)], 1);
    // Putting the new entry back to 0 must give the list of a new profile; any second unlock would
    // remain and fail the comparison.
    skins[static_cast<std::size_t>(unlocked)] = 0;
    EXPECT_EQ(skins, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << "exactly one entry unlocked";

    // The frame goes off the chosen item and moves over the items that were locked.
    int framedFrames = 0;
    // 290 frames of 1/60 second come to about 4.83 seconds, just short of the end, so the tab must
    // still be unlocking after the loop.
    for (int frame = 0; frame < 290; ++frame) {
        test.RunFor(1.0 / 60.0);
        const std::string faces = Faces("SkinItem", 10);
        // A capital 'I' here would mean that the frame had stayed on the item chosen before.
        EXPECT_EQ(faces.substr(0, 1), "i") << frame;
        EXPECT_LE(std::count_if(faces.begin(), faces.end(), [](char c) { return c == 'M'; }), 1) << frame;
        framedFrames += faces.find('M') != std::string::npos ? 1 : 0;
    }
    EXPECT_TRUE(tab->isUnlocking());
    // Allows at most nine of the 290 frames without a framed item.
    EXPECT_GT(framedFrames, 280);
    // Brings the total to about 5.03 seconds, past the end of the animation, by which time ten
    // blinks must have been counted.
    test.RunFor(0.2);
    EXPECT_FALSE(tab->isUnlocking());
    EXPECT_EQ(tab->blinks(), 10);
    // Both open items show their icon, but only the new one is framed: with entry 3 unlocked the
    // result is "immImmmmmm".
    std::string expected = "immmmmmmmm";
    expected[static_cast<std::size_t>(unlocked)] = 'I';
    EXPECT_EQ(Faces("SkinItem", 10), expected);
    EXPECT_EQ(Profile().SkinIndex, unlocked);
    EXPECT_EQ(Profile().Coins, 0);
}

TEST_F(SkinShop, ATabWithNothingLeftToUnlockRefusesBeforeCharging) {
    // Far more than the price, so a refusal can only come from the full tab and not from a lack of
    // coins.
    Profile().Coins = 5000;
    Profile().Trails = std::vector<int>(8, 1);
    Open();
    EXPECT_EQ(test.Press("ShopTabTrail"), UIClickResult::Clicked);
    test.RunFor(0.1);
    EXPECT_EQ(test.Press("ShopUnlockRandom"), UIClickResult::NotInteractable);
    shop->tabTrail->OnClickUnLockRandom();  // reached anyway: still nothing
    EXPECT_EQ(Stored()["Coins"], 5000);
    EXPECT_FALSE(shop->tabTrail->isUnlocking());
    EXPECT_EQ(test.Press("ShopTabBox"), UIClickResult::Clicked);
    test.RunFor(0.1);
    EXPECT_EQ(test.Press("ShopUnlockRandom"), UIClickResult::Clicked) << "the box tab still has some";
    // 5000 less one price of 600, which also shows that the refused trail unlock cost nothing.
    EXPECT_EQ(Profile().Coins, 4400);
}

TEST_F(SkinShop, TheVideoPaysTwoHundred) {
    Open();
    EXPECT_EQ(test.Press("ShopReward"), UIClickResult::Clicked);
    EXPECT_FALSE(test.ErrorPopupShowing());
    EXPECT_TRUE(test.mediation->IsShowingFullScreenAd());
    test.RunFor(3.2);
    EXPECT_EQ(test.Press("AdClose"), UIClickResult::Clicked);
    // A new profile holds no coins, so the stored total is the reward itself. It is read after the
    // ad has run for 3.2 seconds and been closed.
    EXPECT_EQ(Stored()["Coins"], 200);
}

// Stands outside the fixture because the scene takes its setup when it is built, and the fixture's
// setup leaves the ad fill at its default.
TEST(SkinShopWithoutVideo, TheErrorPanelShowsAndNothingIsPaid) {
    LevelEndSetup noVideo;
    noVideo.fill = 0.0f;
    noVideo.navigation = true;
    LevelEndTestScene empty(noVideo);
    ASSERT_EQ(empty.Press("Skins"), UIClickResult::Clicked);
    empty.RunFor(0.5);
    EXPECT_EQ(empty.Press("ShopReward"), UIClickResult::Clicked);
    EXPECT_TRUE(empty.ErrorPopupShowing());
    EXPECT_EQ(empty.Coins(), 0);
}

// The shop is opened twice in one run. With ten skins numbered 0 to 9, an item 10 would mean that
// the second opening had added items again.
TEST_F(SkinShop, BackLeavesTheShopAndTheItemsStayForTheRun) {
    Open();
    EXPECT_EQ(test.Press("ShopBack"), UIClickResult::Clicked);
    test.RunFor(0.5);
    EXPECT_FALSE(test.Active("SkinShop"));
    Open();
    EXPECT_NE(test.scene().Find("SkinItem9", true), nullptr);
    EXPECT_EQ(test.scene().Find("SkinItem10", true), nullptr) << "built once";
}
