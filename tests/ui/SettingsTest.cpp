// The settings screen as a player meets it: opened from the main menu, its switches pressed where
// a finger lands, its choices read back after a relaunch.
#include <gtest/gtest.h>

#include "app/RunnerSession.h"
#include "engine/device/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Toggle.h"
#include "ui/SettingUIController.h"

#include <algorithm>
#include <string>

namespace {
using Json = nlohmann::json;

// Passing true lets Find reach objects under a hidden screen, so a switch can be read while the
// settings are closed. A missing object or one without a Toggle reads as off.
bool IsOn(RunnerSession& run, const char* toggle) {
    const GameObject* object = run.scene().Find(toggle, true);
    return object && object->GetComponent<Toggle>() && object->GetComponent<Toggle>()->isOn();
}

bool Showing(RunnerSession& run, const char* screen) {
    // The array is copied into a local so that both iterators come from one object that outlives
    // the temporary state.
    const Json screens = run.Must("state")["screens"];
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

void OpenSettings(RunnerSession& run) {
    run.Must("press Settings");
    run.Must("wait 0.5");
    // Reading the sounds also clears them. Callers must have no earlier cue waiting, or this exact
    // match fails.
    EXPECT_EQ(run.Sounds(), Json::array({Cue("ButtonSound")}));
}

TEST(Settings, FirstRunSoundOnVibrationAllowedAndTheScreenHiddenUntilOpened) {
    RunnerSession run;
    run.Must("wait 1");
    EXPECT_FALSE(Showing(run, "SettingsScreen"));
    EXPECT_EQ(run.Must("state")["volume"], 1.0);
    EXPECT_TRUE(SettingUIController::CanVibrate);
    EXPECT_TRUE(run.Must("get Sound")["value"].is_null()) << "nothing is stored before a choice";

    OpenSettings(run);
    EXPECT_TRUE(Showing(run, "SettingsScreen"));
    EXPECT_EQ(run.State()["buttons"], Json::array({"SoundToggle", "VibrationToggle", "SettingsClose"}))
        << "the screen keeps the main menu's buttons from the finger";
    // The switches work the other way round from their names: off means the sound plays or the
    // vibration is allowed, and on means it is turned off.
    EXPECT_FALSE(IsOn(run, "SoundToggle"));
    EXPECT_FALSE(IsOn(run, "VibrationToggle"));
}

TEST(Settings, EverySwitchAndTheCloseButtonSoundTheButtonCue) {
    RunnerSession run;
    run.Must("wait 1");
    OpenSettings(run);
    struct Press {
        const char* name;
        double volume;
        bool canVibrate;
        // Kept as Json so that one field can hold both a stored number and the null of a key never
        // written.
        Json sound;
        Json vibration;
    };
    // The rows run in order on one session, each building on the last. The first press mutes and
    // stores Sound 0 while Vibration is still null, the next two store 0 and then 1 for Vibration,
    // and the fourth restores the volume. Closing changes no value but still sounds.
    const Press presses[] = {
        {"SoundToggle", 0.0, true, 0, nullptr}, {"VibrationToggle", 0.0, false, 0, 0}, {"VibrationToggle", 0.0, true, 0, 1},
        {"SoundToggle", 1.0, true, 1, 1},       {"SettingsClose", 1.0, true, 1, 1},
    };
    for (const Press& press : presses) {
        run.Must(std::string("press ") + press.name);
        const Json state = run.Must("state");
        EXPECT_EQ(state["sounds"], Json::array({Cue("ButtonSound")})) << press.name;
        EXPECT_EQ(state["volume"], press.volume) << press.name;
        EXPECT_EQ(SettingUIController::CanVibrate, press.canVibrate) << press.name;
        EXPECT_EQ(run.Must("get Sound")["value"], press.sound) << press.name;
        EXPECT_EQ(run.Must("get Vibration")["value"], press.vibration) << press.name;
    }
    // The screen slides out, so it counts as showing until some frames have run.
    run.Must("wait 0.5");
    EXPECT_FALSE(Showing(run, "SettingsScreen"));
    EXPECT_TRUE(Showing(run, "MainMenu"));
}

TEST(Settings, AMuteHoldsFromTheNextLaunchAndMutedCuesAreStillAskedFor) {
    RunnerSession run;
    run.Must("wait 1");
    OpenSettings(run);
    run.Must("press SoundToggle");
    // Drops the switch's own cue, so that only the tap's is left to compare below.
    run.Sounds();

    // Muted, a tap still asks for its cue; the player plays it at master volume 0.
    run.Must("buildline 1|2|1|55");
    run.Must("wait 3");
    run.Must("tapcell 0 0 0");
    const Json muted = run.Must("state");
    EXPECT_EQ(muted["sounds"], Json::array({Cue("TapSound")}));
    EXPECT_EQ(muted["volume"], 0.0);

    run.Must("restart");
    // The state is read with no wait after the relaunch, so the stored mute must have been applied
    // during start-up.
    EXPECT_EQ(run.Must("state")["volume"], 0.0) << "muted from launch, before the first frame";
    EXPECT_FALSE(Showing(run, "SettingsScreen"));
    EXPECT_TRUE(IsOn(run, "SoundToggle"));
    run.Must("wait 1");
    OpenSettings(run);
    run.Must("press SoundToggle");
    EXPECT_EQ(run.Must("state")["volume"], 1.0);
    // Turning the sound back on stores a 1; the key is not removed.
    EXPECT_EQ(run.Must("get Sound")["value"], 1);
}

TEST(Settings, StoredValuesAreReadAsTheirToggles) {
    struct Case {
        const char* what;
        const char* command;  // what the store holds before the launch
        double volume;
        bool soundOn;
        bool canVibrate;
        bool vibrationOn;
    };
    // Only a stored number 0 turns a setting off and its switch on. The text "0" under Sound is
    // not read as a number, so the sound stays on as if nothing were stored.
    const Case cases[] = {
        {"sound on", "setint Sound 1", 1.0, false, true, false},
        {"muted", "setint Sound 0", 0.0, true, true, false},
        {"vibration off", "setint Vibration 0", 1.0, false, false, true},
        // Anything but 0 leaves the switch off, and what it shows is what holds.
        {"a number the game never stores", "setint Vibration 7", 1.0, false, true, false},
        {"sound stored as text", "set Sound 0", 1.0, false, true, false},
    };
    for (const Case& c : cases) {
        RunnerSession run;
        run.Must(c.command);
        // The stored values take effect at launch, so the session is restarted after the store is
        // written.
        run.Must("restart");
        EXPECT_EQ(run.Must("state")["volume"], c.volume) << c.what;
        EXPECT_EQ(IsOn(run, "SoundToggle"), c.soundOn) << c.what;
        EXPECT_EQ(SettingUIController::CanVibrate, c.canVibrate) << c.what;
        EXPECT_EQ(IsOn(run, "VibrationToggle"), c.vibrationOn) << c.what;
    }
}

TEST(Settings, ABumpVibratesOnlyWhileVibrationIsAllowed) {
    RunnerSession run;
    int vibrations = 0;
    // The vibrator is replaced by a counter that also checks that each request has a positive
    // length.
    run.scene().GetService<Application>()->SetVibrator([&vibrations](int milliseconds) {
        EXPECT_GT(milliseconds, 0);
        ++vibrations;
    });
    run.Must("wait 1");
    run.Must("buildline 1|4|1|5555");
    run.Must("wait 3");
    run.Must("tapcell 0 0 0");  // a box that leaves: no vibration
    run.Must("wait 1");
    EXPECT_EQ(vibrations, 0);
    run.Must("tapcell 2 0 0");  // a bump
    run.Must("wait 1");
    // One bump may ask for more than one vibration, so only a rise is required and not an exact
    // count.
    EXPECT_GT(vibrations, 0);

    // Clears the cues left by the taps, since OpenSettings expects the button's cue alone.
    run.Sounds();
    OpenSettings(run);
    run.Must("press VibrationToggle");
    run.Must("press SettingsClose");
    run.Must("wait 0.5");  // the screen slides away
    run.Must("press Play");
    // Counted after the menus are left, so the vibrations of the earlier bump are not held against
    // the tap below.
    const int before = vibrations;
    run.Must("tapcell 3 0 0");
    run.Must("wait 1");
    EXPECT_EQ(vibrations, before);
}
}  // namespace
