// The screen stack: what Play, Back, Pause and the menu buttons open and close, when the pillar
// shows, and which screen a level end opens while a popup is up.
#include "ui/NavigationScene.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
// The stack starts with the in-game screen alone; the main menu is active but not on it. The
// pillar is hidden first so that a Back which wrongly showed it would be noticed.
TEST(Navigation, BackWithOneEntryOnlySoundsTheButton) {
    NavigationScene s;
    s.game->pillarShown = false;
    s.nav->OnClickBack();
    s.Wait(0.5f);
    EXPECT_EQ(s.Stack(), 1u);
    EXPECT_TRUE(s.Active(s.nav->ingame));
    EXPECT_TRUE(s.Active(s.nav->mainMenu));
    EXPECT_FALSE(s.game->pillarShown);
    EXPECT_EQ(s.buttonCues, 1);
}

TEST(Navigation, PlaySlidesTheMainMenuOutAndShowsThePillar) {
    NavigationScene s;
    s.game->pillarShown = false;
    s.nav->OnClickPlay();
    // The pillar is back before any frame has run, so it does not wait for the menu to finish
    // sliding.
    EXPECT_TRUE(s.game->pillarShown);
    s.Wait(0.1f);
    EXPECT_TRUE(s.Active(s.nav->mainMenu));  // still sliding out
    s.Wait(0.3f);
    EXPECT_FALSE(s.Active(s.nav->mainMenu));
    // The main menu shown at start-up was never pushed, so hiding it leaves the stack at one
    // entry.
    EXPECT_EQ(s.Stack(), 1u);
    EXPECT_EQ(s.buttonCues, 1);
}

TEST(Navigation, PauseThenPlayPushesAndPopsTheMainMenu) {
    NavigationScene s;
    s.nav->OnClickPlay();
    s.Wait(0.5f);
    s.nav->OnClickPause();
    EXPECT_EQ(s.Stack(), 2u);
    EXPECT_TRUE(s.Active(s.nav->mainMenu));
    s.Wait(0.5f);
    // An x of 0 is the resting place, so the slide in has finished within the half second.
    EXPECT_FLOAT_EQ(s.nav->mainMenu->GetComponent<BaseUI>()->screenRect->anchoredPosition.x, 0.0f);

    // The first Play already showed the pillar. Hiding it by hand makes the check below prove that
    // the second Play shows it too.
    s.game->pillarShown = false;
    s.nav->OnClickPlay();
    s.Wait(0.5f);
    EXPECT_EQ(s.Stack(), 1u);
    EXPECT_FALSE(s.Active(s.nav->mainMenu));
    EXPECT_TRUE(s.game->pillarShown);
    EXPECT_EQ(s.buttonCues, 3);
}

TEST(Navigation, ShopThenBackShowsThePillarBehindTheMainMenu) {
    NavigationScene s;
    s.nav->OnClickSkin();
    EXPECT_FALSE(s.game->pillarShown);
    EXPECT_EQ(s.Stack(), 2u);
    EXPECT_TRUE(s.Active(s.nav->shopSkin));
    s.nav->OnClickBack();
    EXPECT_TRUE(s.game->pillarShown);  // at the start of the slide
    s.Wait(0.5f);
    EXPECT_EQ(s.Stack(), 1u);
    EXPECT_FALSE(s.Active(s.nav->shopSkin));
    EXPECT_TRUE(s.Active(s.nav->mainMenu));
}

// The second Pause comes 0.1 seconds into a slide that is still running. The end of that slide
// must not switch off the menu that has just been pushed again, and the last wait is long enough
// for it to have ended.
TEST(Navigation, AScreenShownAgainWhileItSlidesOutStays) {
    NavigationScene s;
    s.nav->OnClickPause();
    s.Wait(0.5f);
    s.nav->OnClickPlay();
    s.Wait(0.1f);
    s.nav->OnClickPause();
    s.Wait(0.5f);
    EXPECT_EQ(s.Stack(), 2u);
    EXPECT_TRUE(s.Active(s.nav->mainMenu));
    EXPECT_FLOAT_EQ(s.nav->mainMenu->GetComponent<BaseUI>()->screenRect->anchoredPosition.x, 0.0f);
}

// Built with false, the scene lacks the screens these buttons open. Each button still sounds, but
// hiding the pillar or pushing an entry with no screen to show would leave the player with nothing
// to go back from.
TEST(Navigation, MissingScreensLeaveThePillarAndTheStackAlone) {
    NavigationScene s(false);
    s.nav->OnClickSkin();
    s.nav->OnClickLevel();
    s.nav->OnClickSetting();
    EXPECT_TRUE(s.game->pillarShown);
    EXPECT_EQ(s.Stack(), 1u);
    EXPECT_EQ(s.buttonCues, 3);
    // The same rule holds for a popup opened by an event: with no popup, the pillar stays.
    s.nav->popupRankUp = nullptr;
    GameEvents::OnRankUp.Raise();
    EXPECT_TRUE(s.game->pillarShown);
}

struct LevelEndCase {
    const char* name;
    bool goldBoxOpen;
    bool rankUpOpen;
    bool lost;
    const char* opened;  // the screen active right after the event, or "" for none
    const char* holder;  // the popup that holds the win screen, or ""
};
void PrintTo(const LevelEndCase& c, std::ostream* out) { *out << c.name; }

class LevelEnd : public ::testing::TestWithParam<LevelEndCase> {};

// The popups are opened by their events, gold box first, and then the level ends. A win behind an
// open popup is stored as that popup's lastPopup instead of being shown.
TEST_P(LevelEnd, OpensTheScreenOrQueuesItBehindThePopup) {
    const LevelEndCase c = GetParam();
    NavigationScene s;
    if (c.goldBoxOpen) GameEvents::OnTouchBoxSpecial.Raise();
    if (c.rankUpOpen) GameEvents::OnRankUp.Raise();
    EXPECT_EQ(s.game->pillarShown, !c.goldBoxOpen && !c.rankUpOpen);
    if (c.lost) {
        GameEvents::Lose.Raise();
    } else {
        GameEvents::Win.Raise();
    }
    // The wrap in std::string makes this compare the text; two char pointers would compare
    // addresses.
    EXPECT_EQ(s.Active(s.nav->win), std::string(c.opened) == "Win");
    EXPECT_EQ(s.Active(s.nav->lose), std::string(c.opened) == "Lose");
    // Both popups are checked in every case, so a win queued in the wrong one, or in both, fails.
    // An empty holder matches neither name, so then neither may hold it.
    for (const Ref<GameObject>* popup : {&s.nav->popupGoldBox, &s.nav->popupRankUp}) {
        const bool holds = s.Popup<StandInRewardPopup>(*popup)->lastPopup == s.nav->win;
        EXPECT_EQ(holds, (*popup)->name == c.holder) << (*popup)->name;
    }
}

// With both popups open the gold box holds the win, although the rank-up was opened after it. A
// loss is not queued: it opens at once over the popup.
INSTANTIATE_TEST_SUITE_P(Navigation, LevelEnd,
                         ::testing::Values(LevelEndCase{"WinWithNoPopup", false, false, false, "Win", ""},
                                           LevelEndCase{"WinBehindGoldBox", true, false, false, "", "PopupGoldBox"},
                                           LevelEndCase{"WinBehindRankUp", false, true, false, "", "PopupRankUp"},
                                           LevelEndCase{"WinBehindBoth", true, true, false, "", "PopupGoldBox"},
                                           LevelEndCase{"LossOverAPopup", true, false, true, "Lose", ""}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Navigation, ActiveScreensListTheStackFirst) {
    NavigationScene s;
    EXPECT_EQ(s.nav->ActiveScreens(), (std::vector<std::string>{"InGame", "MainMenu"}));
    s.nav->OnClickSkin();
    // The shop is on the stack and the main menu is only active, so the shop is listed before it.
    EXPECT_EQ(s.nav->ActiveScreens(), (std::vector<std::string>{"InGame", "Shop", "MainMenu"}));
    s.nav->OnClickBack();
    s.nav->OnClickPlay();
    // Back and Play are pressed with no frame between them, so this one wait has to cover both
    // slides.
    s.Wait(0.5f);
    EXPECT_EQ(s.nav->ActiveScreens(), (std::vector<std::string>{"InGame"}));
}

TEST(Navigation, RestartGoesToTheGameController) {
    NavigationScene s;
    s.nav->OnClickRestart();
    // No wait is needed, as the call reaches the controller within the press.
    EXPECT_EQ(s.game->restarts, 1);
    EXPECT_EQ(s.buttonCues, 1);
}
}  // namespace
