/*
 * Runs the start-up frame by frame and checks the order of its steps, the loading bar, the moment
 * the splash goes, and the profile left at the end. The scene-based tests add their objects and
 * services before the scene starts, then advance it past the end of the start-up. The last test
 * drives a HeadlessRunner by text commands instead and follows the profile across a restart.
 */
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "engine/LogCapture.h"
#include "engine/ScratchDirectory.h"
#include "engine/device/Application.h"
#include "progression/ProfileTestScene.h"

#include <sstream>

TEST(StartUp, RunsItsStepsInOrderFillsTheBarAndHidesTheSplashAtAboutEightTenthsOfASecond) {
    ProfileTestScene game;
    GameManager& manager = *game.manager;
    // Looks at the profile at the moment of the call, so each entry also tells whether it was
    // loaded by then. Ads and analytics are expected before it, the puzzle after it.
    auto note = [&](const std::string& what) { game.journal.push_back(what + (manager.playerData ? " with the profile" : "")); };
    const Application& application = game.scene().AddService<Application>(game.scene());
    manager.startupHooks.requestAdsAtStartGame = [&] { note("ads"); };
    manager.startupHooks.initAnalytics = [&] { note("analytics"); };

    std::vector<float> increments;
    float bar = game.splash->sliderLoading->value();
    double hiddenAt = -1.0;
    game.scene().Start();
    while (game.scene().time().time < 1.5) {
        game.scene().Frame(1.0f / 60.0f);
        // Only changes are recorded, each against the frame before; two steps within one frame
        // would count as one larger step.
        if (game.splash->sliderLoading->value() != bar) increments.push_back(game.splash->sliderLoading->value() - bar);
        bar = game.splash->sliderLoading->value();
        if (hiddenAt < 0.0 && !game.splash->gameObject().activeSelf()) hiddenAt = game.scene().time().time;
        // Noted only while the journal is empty, so the entry appears at most once, and is missing
        // if any other step was noted first.
        if (game.journal.empty() && application.targetFrameRate() > 0)
            note("frame rate " + std::to_string(application.targetFrameRate()));
    }

    EXPECT_EQ(game.journal, (std::vector<std::string>{"frame rate 120", "ads", "analytics", "puzzle starts with the profile",
                                                      "pillar hidden under the splash"}));
    // Asserted before the loop, which reads six entries. Four steps of 0.15 and two of 0.2 add up
    // to the full bar of 1.
    ASSERT_EQ(increments.size(), 6u);
    const float expected[] = {0.15f, 0.15f, 0.15f, 0.15f, 0.2f, 0.2f};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(increments[i], expected[i], 1e-5f) << "increment " << i;
    EXPECT_NEAR(bar, 1.0f, 1e-5f);
    EXPECT_NEAR(hiddenAt, 0.8, 0.05);
    EXPECT_EQ(game.game->hides, 1);
}

TEST(StartUp, ReachesItsEndWithoutAPuzzleContextOrASplash) {
    LogCapture log;
    Scene scene;
    scene.AddService<KeyValueStore>(std::make_unique<MemoryKeyValueBackend>());
    GameManager* manager = scene.CreateObject("GameManager").AddComponent<GameManager>();
    scene.Start();
    // Sixty frames make one second, more than the 0.8 or so that the start-up takes.
    for (int frame = 0; frame < 60; ++frame) scene.Frame(1.0f / 60.0f);
    EXPECT_TRUE(manager->playerData);
    EXPECT_TRUE(log.Contains("PillarContext"));
    manager->AddBoxToUpRank();  // no game controller to ask for a gold box: nothing breaks
    EXPECT_EQ(manager->playerData->currentBoxOfRank, 1);
}

TEST(StartUp, ASecondManagerOrSplashDestroysItsOwnObject) {
    ProfileTestScene game;
    GameObject& extraManager = game.scene().CreateObject("GameManager (copy)");
    extraManager.AddComponent<GameManager>();
    GameObject& extraSplash = game.scene().CreateObject("SplashScreen (copy)");
    extraSplash.AddComponent<SplashScreen>();
    // These references can be asked whether their object still exists; the plain ones above must
    // not be used once the start-up has destroyed the copies.
    const Ref<GameObject> managerCopy(&extraManager);
    const Ref<GameObject> splashCopy(&extraSplash);
    game.StartUp();

    EXPECT_FALSE(managerCopy.alive());
    EXPECT_FALSE(splashCopy.alive());
    EXPECT_EQ(GameManager::Instance(), game.manager);
    EXPECT_EQ(SplashScreen::Instance(), game.splash);
    EXPECT_EQ(game.SaveCount(), 1);  // one start-up, one new profile
    EXPECT_EQ(game.game->hides, 1);
}

TEST(StartUp, TheRunnerStateShowsTheProfileOnceLoaded) {
    ScratchDirectory dir;
    RunnerOptions options;
    // An empty folder of its own makes this a first start, which the comparison with a new profile
    // relies on.
    options.game.dataDir = dir.Path();
    HeadlessRunner runner(options);
    bool quit = false;
    EXPECT_TRUE(runner.Execute("state", quit)["profile"].is_null());
    runner.Execute("wait 1", quit);
    // A new profile, with the first level started by the puzzle saved in it.
    PlayerData fresh;
    fresh.currentLevelData = "1,106,3,2,1|113532";
    EXPECT_EQ(runner.Execute("state", quit)["profile"], fresh.ToJson());

    PlayerData played;
    played.Coins = 77;
    runner.Execute("set PlayerData " + played.ToText(), quit);
    runner.Execute("restart kill", quit);
    runner.Execute("wait 1", quit);
    // The profile before the restart had no coins, so 77 shows that the stored text was read
    // again.
    EXPECT_EQ(runner.Execute("state", quit)["profile"]["Coins"], 77);
}
