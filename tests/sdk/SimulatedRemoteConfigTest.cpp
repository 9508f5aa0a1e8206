/*
 * Checks the simulated remote configuration, which takes its values from a JSON file and answers
 * like a service: late, and sometimes with a failure. Answers arrive while the scene runs frames,
 * so the tests start a task, step the scene and then look. A fetch alone changes no value;
 * activating it afterwards does, and only then does GetValue return what the file said. The last
 * test stands apart and covers how the text of a value is read as a boolean or a number.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/ScratchDirectory.h"
#include "engine/scene/Scene.h"
#include "sdk/SimulatedRemoteConfig.h"

#include <optional>

namespace {
// The state stays empty until the callback runs, which tells a task that never answered from one
// that ended badly.
struct Answer {
    std::optional<RemoteTaskState> state;
    ConfigInfo info;
};

// Fetches once, then reads the info.
Answer FetchFrom(const std::filesystem::path& file, FetchOutcome outcome) {
    // A scene for each fetch, so that no status is carried from one case to the next. It owns the
    // service, so the info is copied into the answer before the scene goes.
    Scene scene;
    SdkSettings::Remote settings;
    settings.fetch = outcome;
    settings.file = file;
    settings.latency = 0.25f;
    SimulatedRemoteConfig& remote = scene.AddService<SimulatedRemoteConfig>(scene, settings);
    scene.Start();
    Answer answer;
    remote.FetchAsync(std::chrono::seconds(0), [&](RemoteTaskState state) { answer.state = state; });
    // 0.1 seconds is short of the latency of 0.25; the five frames further down bring the total to
    // 0.6, well past it.
    scene.Frame(0.1f);
    EXPECT_FALSE(answer.state) << "answered before its latency";
    for (int i = 0; i < 5; ++i) scene.Frame(0.1f);
    answer.info = remote.Info();
    return answer;
}
}  // namespace

TEST(SimulatedRemoteConfig, EachFetchOutcomeEndsTheTaskAndSetsTheStatusAsARealServiceWould) {
    ScratchDirectory dir;
    const std::filesystem::path values = dir.Path() / "remote.json";
    const std::filesystem::path broken = dir.Path() / "broken.json";
    ScratchDirectory::Write(values, R"({"ADS_INTERVAL": 45.5})");
    ScratchDirectory::Write(broken, "{\"ADS_INTERVAL\": ");
    struct Case {
        const char* what;
        std::filesystem::path file;
        FetchOutcome outcome;
        RemoteTaskState state;
        LastFetchStatus status;
        FetchFailureReason reason;
    };
    // The task's state and the fetch status are separate: a pending fetch completes its task while
    // the status stays Pending, so callers have to look at both. A missing file is a success
    // without keys, but one that is not JSON faults the task even though Success was asked for.
    // Invalid is the reason given when nothing failed.
    const Case cases[] = {
        {"success", values, FetchOutcome::Success, RemoteTaskState::Completed, LastFetchStatus::Success,
         FetchFailureReason::Invalid},
        {"no file: no keys", dir.Path() / "absent.json", FetchOutcome::Success, RemoteTaskState::Completed,
         LastFetchStatus::Success, FetchFailureReason::Invalid},
        {"file not JSON", broken, FetchOutcome::Success, RemoteTaskState::Faulted, LastFetchStatus::Failure,
         FetchFailureReason::Error},
        {"throttled", values, FetchOutcome::Throttled, RemoteTaskState::Faulted, LastFetchStatus::Failure,
         FetchFailureReason::Throttled},
        {"failure", values, FetchOutcome::Failure, RemoteTaskState::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error},
        {"pending", values, FetchOutcome::Pending, RemoteTaskState::Completed, LastFetchStatus::Pending,
         FetchFailureReason::Invalid},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const Answer answer = FetchFrom(c.file, c.outcome);
        // Fatal, because the optional is dereferenced on the next line.
        ASSERT_TRUE(answer.state) << c.what;
        EXPECT_EQ(*answer.state, c.state) << c.what;
        EXPECT_EQ(answer.info.Status, c.status) << c.what;
        EXPECT_EQ(answer.info.FailureReason, c.reason) << c.what;
        // The end of throttling is a point in time and must still lie ahead when the caller reads
        // it.
        if (c.outcome == FetchOutcome::Throttled) {
            EXPECT_GT(answer.info.ThrottledEndTime, std::chrono::system_clock::now());
        }
        // Only the broken file is worth a warning. The missing file and the failures asked for by
        // the settings stay silent.
        EXPECT_EQ(log.Lines().empty(), c.file != broken) << c.what;
        // Fetching only reads: the broken file must still have its text after each case.
        EXPECT_EQ(ScratchDirectory::Read(broken), "{\"ADS_INTERVAL\": ");
    }
}

TEST(SimulatedRemoteConfig, FetchedValuesAreReadOnlyOnceActivated) {
    ScratchDirectory dir;
    const std::filesystem::path file = dir.Path() / "remote.json";
    ScratchDirectory::Write(file, R"({"AOA_OPEN": true, "ADS_INTERVAL": 45.5, "NAME": "pillar"})");
    Scene scene;
    SdkSettings::Remote settings;
    settings.file = file;
    // Even without latency the answer needs a frame to be delivered, hence the Frame call after
    // each request.
    settings.latency = 0.0f;
    SimulatedRemoteConfig& remote = scene.AddService<SimulatedRemoteConfig>(scene, settings);
    scene.Start();
    remote.FetchAsync(std::chrono::seconds(0), nullptr);
    scene.Frame(0.1f);
    // The fetch is done by now, yet the key still counts as having no remote value.
    EXPECT_EQ(remote.GetValue("AOA_OPEN").Source, ConfigValueSource::StaticValue);
    bool changed = false;
    remote.ActivateAsync([&](bool result) { changed = result; });
    scene.Frame(0.1f);
    EXPECT_TRUE(changed);
    EXPECT_EQ(remote.GetValue("AOA_OPEN").BooleanValue(), true);
    EXPECT_EQ(remote.GetValue("ADS_INTERVAL").DoubleValue(), 45.5);
    EXPECT_EQ(remote.GetValue("NAME").Text, "pillar");
    // A key the file does not have stays a StaticValue after activation too.
    EXPECT_EQ(remote.GetValue("UNDEFINED").Source, ConfigValueSource::StaticValue);
}

TEST(ConfigValue, TextIsReadAsTheTypeAskedForOrAsNothing) {
    struct Case {
        ConfigValue value;
        std::optional<bool> boolean;
        std::optional<double> number;
    };
    // A text may be readable as both types, one or neither: "0" is false and 0.0, "45.5" only a
    // number. The whole text has to fit, so "45.5s" is nothing, and so is "1e999", which is too
    // large for a double. The last row has a readable "1" but gives nothing, because its source is
    // StaticValue.
    const Case cases[] = {
        {{ConfigValueSource::RemoteValue, "true"}, true, std::nullopt},
        {{ConfigValueSource::RemoteValue, "OFF"}, false, std::nullopt},
        {{ConfigValueSource::RemoteValue, "0"}, false, 0.0},
        {{ConfigValueSource::RemoteValue, "45.5"}, std::nullopt, 45.5},
        {{ConfigValueSource::RemoteValue, "-3e2"}, std::nullopt, -300.0},
        {{ConfigValueSource::RemoteValue, "45.5s"}, std::nullopt, std::nullopt},
        {{ConfigValueSource::RemoteValue, "1e999"}, std::nullopt, std::nullopt},
        {{ConfigValueSource::RemoteValue, ""}, std::nullopt, std::nullopt},
        {{ConfigValueSource::StaticValue, "1"}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Both sides are optionals, so a value that cannot be read is told apart from a real false
        // or 0.
        EXPECT_EQ(c.value.BooleanValue(), c.boolean) << c.value.Text;
        EXPECT_EQ(c.value.DoubleValue(), c.number) << c.value.Text;
    }
}
