/*
 * Plays short command scripts through the headless runner and checks what they do to ads,
 * analytics, screens and coins. Each test makes its own data directory, may write settings files
 * into it before the runner starts, then feeds commands and reads one JSON answer per command, so
 * an answer's index is its command's position in the script. A state command hands over the
 * analytics gathered since the previous state, so where a script asks for state decides which
 * events a check can see. Time passes only through the wait and frames commands, which the ad
 * timings here depend on.
 */
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "app/HeadlessRunner.h"
#include "progression/GameManager.h"
#include "engine/LogCapture.h"
#include "engine/ScratchDirectory.h"

#include <sstream>

namespace {
// Runs a script and returns every answer line parsed.
std::vector<nlohmann::json> RunLines(HeadlessRunner& runner, const std::string& script, std::string* raw = nullptr) {
    std::istringstream in(script);
    std::ostringstream out;
    runner.Run(in, out);
    // Appended rather than assigned, so a caller can gather the text of several scripts, even from
    // several runners, in one string.
    if (raw) *raw += out.str();
    std::vector<nlohmann::json> answers;
    std::istringstream lines(out.str());
    // With exceptions off, a line that is not JSON becomes a discarded value and still takes its
    // place, so the later answers keep their indexes.
    for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line, nullptr, false));
    return answers;
}

// Keeps the order and any duplicates. Each entry must carry a string under "name".
std::vector<std::string> Names(const nlohmann::json& analytics) {
    std::vector<std::string> names;
    for (const auto& line : analytics) names.push_back(line["name"].get<std::string>());
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The directory must outlive the runner built from these options, so the tests declare the
// ScratchDirectory first and it is destroyed last.
RunnerOptions OptionsIn(const std::filesystem::path& dir) {
    RunnerOptions options;
    options.game.dataDir = dir;
    return options;
}
}  // namespace

TEST(RunnerAds, SdkOptionsAreCheckedAndReachTheGame) {
    ScratchDirectory dir;
    const std::string remote = (dir.Path() / "remote.json").string();
    // The file must exist before parsing: the same option with absent.json is one of the refused
    // cases.
    ScratchDirectory::Write(remote, "{}");
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    const Case cases[] = {
        {{"--ads-fill", "0.5", "--ads-latency", "0", "--ads-fail-display", "--remote", remote, "--fetch", "throttled"}, true},
        {{"--ads-fill", "1.5"}, false},
        {{"--ads-fill", "most"}, false},
        {{"--ads-fill"}, false},
        {{"--ads-latency", "-1"}, false},
        {{"--remote", (dir.Path() / "absent.json").string()}, false},
        {{"--fetch", "maybe"}, false},
    };
    for (const Case& c : cases) {
        RunnerOptions options;
        std::string error;
        EXPECT_EQ(ParseRunnerOptions(c.args, options, error), c.ok) << testing::PrintToString(c.args);
        // An error text goes with each refusal, and a successful parse must leave it empty.
        EXPECT_EQ(error.empty(), c.ok) << error;
        // Only the accepted row sets the values compared below; a refused row ends here.
        if (!c.ok) continue;
        EXPECT_EQ(options.game.sdk.adsFill, 0.5f);
        EXPECT_EQ(options.game.sdk.adsLatency, 0.0f);
        EXPECT_TRUE(options.game.sdk.adsFailDisplay);
        EXPECT_EQ(options.game.sdk.remoteFile, std::filesystem::absolute(remote));
        EXPECT_EQ(options.game.sdk.fetch, FetchOutcome::Throttled);
    }
}

TEST(RunnerAds, StartUpStartsAdsAndAnalyticsAndStateReportsTheirEventsOnce) {
    ScratchDirectory dir;
    HeadlessRunner runner(OptionsIn(dir.Path()));
    // The first state runs before any wait, the second after three seconds, and the third straight
    // after the second to show that nothing is reported twice.
    const auto answers = RunLines(runner, "state\nwait 3\nstate\nstate\n");
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_TRUE(answers[0]["analytics"].empty());
    EXPECT_EQ(answers[0]["screens"], nlohmann::json({"SplashScreen", "MainMenu"}));
    const auto names = Names(answers[2]["analytics"]);
    EXPECT_TRUE(Has(names, "af_inters_successfullyloaded"));  // the ads started
    EXPECT_TRUE(Has(names, "ad_impression"));                 // analytics started: it collects
    EXPECT_TRUE(answers[3]["analytics"].empty());

    std::istringstream file(ScratchDirectory::Read(dir.Path() / "events.jsonl"));
    std::size_t lines = 0;
    for (std::string line; std::getline(file, line);) ++lines;
    // The two counts can be equal because the first state reported no events: everything written
    // to the file so far belongs to the second one.
    EXPECT_EQ(lines, answers[2]["analytics"].size());
}

TEST(RunnerAds, PressClicksTheNamedButtonAndSaysWhyWhenItCannot) {
    ScratchDirectory dir;
    HeadlessRunner runner(OptionsIn(dir.Path()));
    RunLines(runner, "wait 3\n");
    // The win screen is switched on directly, with no level won, so its buttons can be pressed
    // without playing first.
    runner.game().scene().Find("UIWin", true)->SetActive(true);
    const auto answers = RunLines(runner,
                                  "press NoSuchButton\n"
                                  "press LoseRetry\n"
                                  "press ScreensCanvas\n"
                                  "press\n"
                                  "state\n"
                                  "press WinReward\n"
                                  "state\n"
                                  "press WinNext\n"
                                  "wait 5.5\n"
                                  "state\n"
                                  "press AdClose\n"
                                  "state\n");
    ASSERT_EQ(answers.size(), 12u);
    // Three different refusals: a name that is nowhere in the scene, an object that exists but is
    // inactive, and an active object with nothing to press.
    EXPECT_EQ(answers[0]["error"], "press NoSuchButton: no object has that name");
    EXPECT_EQ(answers[1]["error"], "press LoseRetry: the object is not active");
    EXPECT_EQ(answers[2]["error"], "press ScreensCanvas: the object has no button or toggle");
    EXPECT_FALSE(answers[3]["ok"]);
    EXPECT_EQ(answers[4]["screens"], nlohmann::json({"InLevelDisplay", "MainMenu", "UIWin"}));
    EXPECT_TRUE(answers[5]["ok"]);
    EXPECT_EQ(answers[6]["screens"], nlohmann::json({"InLevelDisplay", "MainMenu", "UIWin", "AdFullScreen"}));
    // Attribution hears of the video once the SDK says it is on the screen (the next frame).
    EXPECT_FALSE(Has(Names(answers[6]["analytics"]), "SHOW_IR_REWARD_ADS"));
    EXPECT_TRUE(Has(Names(answers[9]["analytics"]), "SHOW_IR_REWARD_ADS"));
    // The running ad covers the win screen: a finger on NEXT touches the ad, and says so.
    EXPECT_EQ(answers[6]["buttons"], nlohmann::json({"AdClose"})) << "only the ad's own control is within reach";
    // A search that may match only at position 0 tests the prefix, which leaves the coordinates
    // after the bracket out of the comparison.
    EXPECT_EQ(answers[7]["error"].get<std::string>().rfind("press WinNext: AdFullScreen takes the touch at its centre (", 0), 0u)
        << answers[7];
    EXPECT_TRUE(answers[10]["ok"]);
    EXPECT_EQ(answers[11]["screens"], nlohmann::json({"InLevelDisplay", "MainMenu"}));
    // No winning tap banked the level's coins here: the video pays what it adds to them.
    EXPECT_EQ(answers[11]["profile"]["Coins"], 400 - 200);
}

TEST(RunnerAds, BuildSettingsAreNeverLoggedWrittenOrAnswered) {
    const std::vector<std::string> secrets = {BuildSettings::AD_SDK_KEY,           BuildSettings::AD_UNIT_BANNER,
                                              BuildSettings::AD_UNIT_INTERSTITIAL, BuildSettings::AD_UNIT_REWARD,
                                              BuildSettings::AD_UNIT_MREC,         BuildSettings::APP_OPEN_AD_UNIT};
    ScratchDirectory dir;
    ScratchDirectory::Write(dir.Path() / "remote.json", R"({"ADS_INTERVAL": 0})");
    std::vector<std::string> lines;
    // The sink holds a reference to the local lines, so the previous one has to be put back before
    // this test returns.
    Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    std::string answers;
    // Both outcomes of showing an ad are run, since each may log and report different things.
    for (const bool failDisplay : {false, true}) {
        RunnerOptions options = OptionsIn(dir.Path());
        options.game.sdk.adsFailDisplay = failDisplay;
        options.game.sdk.adsLatency = 0.2f;
        HeadlessRunner runner(options);
        RunLines(runner, "wait 3\n", &answers);
        runner.game().scene().Find("UIWin", true)->SetActive(true);
        // The answers are not checked one by one: a press may be refused when the ad failed to
        // display, and the refusal's text is searched for secrets too.
        RunLines(runner, "state\npress WinReward\nwait 6\npress AdClose\nwait 1\nstate\n", &answers);
        // Brings the win screen back for the second ad, as closing a finished video takes it away.
        runner.game().scene().Find("UIWin", true)->SetActive(true);
        RunLines(runner, "press WinRetry\nwait 6\npress AdClose\nwait 40\nstate\n", &answers);
    }
    // Restored before the first ASSERT, which would return from the test and leave the sink
    // pointing at a dead vector.
    Log::SetSink(previous);
    ASSERT_FALSE(lines.empty());
    const std::string events = ScratchDirectory::Read(dir.Path() / "events.jsonl");
    // Shows that the reward ad did reach the file, so the searches below do not pass merely
    // because nothing was written.
    EXPECT_NE(events.find("\"ad_unit_name\":\"ID_REWARD\""), std::string::npos);  // written by name
    for (const std::string& secret : secrets) {
        for (const std::string& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        EXPECT_EQ(events.find(secret), std::string::npos);
        EXPECT_EQ(answers.find(secret), std::string::npos);
    }
}

TEST(RunnerAds, AnInterstitialThatFailsToDisplayIsReportedAsNotShownAndTheNextOneIsTried) {
    ScratchDirectory dir;
    ScratchDirectory::Write(dir.Path() / "sdk.json", R"({"ads": {"failDisplay": 1}})");
    ScratchDirectory::Write(dir.Path() / "remote.json", R"({"ADS_INTERVAL": 20})");
    HeadlessRunner runner(OptionsIn(dir.Path()));
    // Level 5 won with one tap; Next asks for an interstitial from level 5 on, 20 s after the
    // start-up at the earliest.
    const std::string win =
        "buildline 1|1|1|3\n"
        "wait 2\n"
        "tapcell 0 0 0\n"
        "wait 1.5\n"
        "state\n"
        "press WinNext\n"
        "wait 0.5\n"
        "state\n";
    // The script ends with state, so answers.back() is the report made after Next was pressed.
    auto answers = RunLines(runner, "wait 20\npress Play\nplay 5\n" + win);
    ASSERT_FALSE(answers.empty());
    std::vector<std::string> names = Names(answers.back()["analytics"]);
    EXPECT_FALSE(Has(names, "SHOW_IR_INTERSTITIAL_ADS")) << "attribution hears only of ads on the screen";
    EXPECT_TRUE(Has(names, "Not_Show_Ads"));
    EXPECT_FALSE(Has(names, "Show_Ads")) << answers.back()["analytics"];
    EXPECT_EQ(answers.back()["level"], 6) << "the game goes on";

    // The failed one started no interval: the next win's Next, 4 s later, asks for one again.
    answers = RunLines(runner, win);
    ASSERT_FALSE(answers.empty());
    names = Names(answers.back()["analytics"]);
    // Had the failed ad started the 20 s interval, a Next only 4 s later would not have asked for
    // an ad, and this event would be missing.
    EXPECT_TRUE(Has(names, "Not_Show_Ads")) << answers.back()["analytics"];
    EXPECT_FALSE(Has(names, "SHOW_IR_INTERSTITIAL_ADS"));
}

TEST(RunnerAds, AVideoThatFailsToDisplayTellsThePlayerAndPaysNothing) {
    ScratchDirectory dir;
    ScratchDirectory::Write(dir.Path() / "sdk.json", R"({"ads": {"failDisplay": 1}})");
    HeadlessRunner runner(OptionsIn(dir.Path()));
    // Two frames after WinReward are enough for the failure to be reported. The three seconds
    // before WinNext pass with the error popup raised, and the press must then reach the button.
    auto answers = RunLines(runner,
                            "wait 3\n"
                            "press Play\n"
                            "buildline 1|1|1|3\n"
                            "wait 2\n"
                            "tapcell 0 0 0\n"
                            "wait 1.5\n"
                            "state\n"
                            "press WinReward\n"
                            "frames 2\n"
                            "state\n"
                            "wait 3\n"
                            "press WinNext\n"
                            "wait 1\n"
                            "state\n");
    ASSERT_EQ(answers.size(), 14u);
    // Taken after the winning tap and before the video is asked for, this is the balance the later
    // states are compared with.
    const nlohmann::json& won = answers[6];
    ASSERT_EQ(won["screens"].back(), "UIWin") << won["screens"];
    const nlohmann::json& failed = answers[9];
    EXPECT_EQ(failed["screens"].back(), "PopupErrorAds") << "the player is told, as when no video is ready";
    const std::vector<std::string> names = Names(failed["analytics"]);
    EXPECT_TRUE(Has(names, "Not_Show_Ads"));
    EXPECT_FALSE(Has(names, "SHOW_IR_REWARD_ADS"));
    EXPECT_FALSE(Has(names, "Show_Ads"));
    EXPECT_EQ(failed["profile"]["Coins"], won["profile"]["Coins"]) << "no video, no reward";
    // The win screen is still there to go on from.
    EXPECT_TRUE(answers[11]["ok"]) << answers[11];
    // Going on with Next adds nothing either, so the balance is still the one from before the
    // failed video.
    EXPECT_EQ(answers[13]["profile"]["Coins"], won["profile"]["Coins"]);
    EXPECT_FALSE(Has(Names(answers[13]["analytics"]), "SHOW_IR_REWARD_ADS"));
}
