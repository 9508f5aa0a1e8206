/*
 * Checks how the settings of the simulated SDKs are put together: read from JSON text, found as a
 * file in the data directory, then overridden by the runner's options. Parse gives back usable
 * settings for whatever text it gets, so a bad value costs a warning and not the run. Load adds
 * the directory, both to find the file and to resolve the path of the remote values. ApplyTo comes
 * last and changes only what was set. A LogCapture around the calls shows whether they warned.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/ScratchDirectory.h"
#include "sdk/SdkSettings.h"

#include <functional>

TEST(SdkSettings, ValuesAreReadAndBadOnesFallBackToTheirDefaultWithAWarning) {
    struct Case {
        const char* text;
        bool warns;
        // Each row brings its own check. Those capturing by reference use the defaults below,
        // which live as long as the table.
        std::function<bool(const SdkSettings&)> holds;
    };
    const SdkSettings defaults;
    // A bad value falls back alone: with fill 1.5 and latency 0.3 in one object, fill returns to
    // its default while 0.3 is kept. Zero is accepted for latency but refused for
    // interstitialSeconds. Unknown names warn too, as with "fil" and "adds", so a misspelt setting
    // does not go unnoticed.
    const Case cases[] = {
        {"{}", false,
         [&](const SdkSettings& s) { return s.ads.fill == defaults.ads.fill && s.remote.fetch == FetchOutcome::Success; }},
        {R"({"ads":{"fill":0.25,"latency":0,"failDisplay":true,"seed":7}})", false,
         [](const SdkSettings& s) {
             // failDisplay is held as a number, and a plain true in the file is read as 1.0.
             return s.ads.fill == 0.25f && s.ads.latency == 0.0f && s.ads.failDisplay == 1.0f && s.ads.seed == 7;
         }},
        {R"({"analytics":{"dependencies":"UnavailableMissing"},"remote":{"fetch":"throttled","throttleSeconds":60}})", false,
         [](const SdkSettings& s) {
             return s.analytics.dependencies == DependencyStatus::UnavailableMissing &&
                    s.remote.fetch == FetchOutcome::Throttled && s.remote.throttleSeconds == 60.0f;
         }},
        {R"({"ads":{"fill":1.5,"latency":0.3}})", true,
         [&](const SdkSettings& s) { return s.ads.fill == defaults.ads.fill && s.ads.latency == 0.3f; }},
        {R"({"ads":{"fill":"all"}})", true, [&](const SdkSettings& s) { return s.ads.fill == defaults.ads.fill; }},
        {R"({"ads":{"interstitialSeconds":0}})", true,
         [&](const SdkSettings& s) { return s.ads.interstitialSeconds == defaults.ads.interstitialSeconds; }},
        {R"({"remote":{"fetch":"sometimes"}})", true, [](const SdkSettings& s) { return s.remote.fetch == FetchOutcome::Success; }},
        {R"({"analytics":{"dependencies":"Maybe"}})", true,
         [](const SdkSettings& s) { return s.analytics.dependencies == DependencyStatus::Available; }},
        {R"({"ads":[1,2]})", true, [&](const SdkSettings& s) { return s.ads.fill == defaults.ads.fill; }},
        {R"({"ads":{"fil":0.5}})", true, [&](const SdkSettings& s) { return s.ads.fill == defaults.ads.fill; }},
        {R"({"adds":{}})", true, [](const SdkSettings&) { return true; }},
        {"[1,2,3]", true, [&](const SdkSettings& s) { return s.ads.latency == defaults.ads.latency; }},
        {"{\"ads\":", true, [&](const SdkSettings& s) { return s.ads.latency == defaults.ads.latency; }},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that a warning does not count for the next one.
        LogCapture log;
        const SdkSettings settings = SdkSettings::Parse(c.text, "sdk.json");
        EXPECT_TRUE(c.holds(settings)) << c.text;
        // Works both ways: a bad text must warn and a good one must stay silent. How many warnings
        // there are is left open.
        EXPECT_EQ(!log.Lines().empty(), c.warns) << c.text;
    }
}

TEST(SdkSettings, TheFileInTheDataDirectoryIsReadAndAnUnreadableOneIsLeftAsItIs) {
    ScratchDirectory dir;
    {
        LogCapture log;
        // Having no file is a normal state: defaults, no warning, and a remote file path that
        // already points into the data directory.
        const SdkSettings absent = SdkSettings::Load(dir.Path());
        EXPECT_EQ(absent.ads.fill, SdkSettings().ads.fill);
        EXPECT_EQ(absent.remote.file, dir.Path() / "remote.json");
        EXPECT_TRUE(log.Lines().empty());
    }
    const std::filesystem::path file = dir.Path() / SdkSettings::FILE_NAME;
    ScratchDirectory::Write(file, R"({"ads":{"fill":0.5},"remote":{"file":"values/remote.json"}})");
    const SdkSettings read = SdkSettings::Load(dir.Path());
    EXPECT_EQ(read.ads.fill, 0.5f);
    // A relative path is taken from the data directory, not from the working directory.
    EXPECT_EQ(read.remote.file, dir.Path() / "values/remote.json");

    // The text is cut off after a complete fill of 0.5. That value must not be used: a file that
    // does not parse as a whole gives defaults throughout.
    const std::string broken = "{\"ads\": {\"fill\": 0.5,";
    ScratchDirectory::Write(file, broken);
    LogCapture log;
    EXPECT_EQ(SdkSettings::Load(dir.Path()).ads.fill, SdkSettings().ads.fill);
    EXPECT_EQ(log.Lines().size(), 1u);
    // Loading must not write defaults over a broken file, or the user's own text would be lost
    // before it could be mended.
    EXPECT_EQ(ScratchDirectory::Read(file), broken);
}

TEST(SdkSettings, RunnerOptionsOverrideTheFile) {
    SdkSettings settings = SdkSettings::Parse(R"({"ads":{"fill":0.5,"latency":2},"remote":{"fetch":"pending"}})", "sdk.json");
    SdkOptions options;
    // Zero is a real override here, so ApplyTo has to tell an option that is not set from one set
    // to 0; otherwise the file's 0.5 would remain.
    options.adsFill = 0.0f;
    options.adsFailDisplay = true;
    options.remoteFile = "/tmp/values.json";
    options.fetch = FetchOutcome::Failure;
    options.ApplyTo(settings);
    EXPECT_EQ(settings.ads.fill, 0.0f);
    EXPECT_EQ(settings.ads.latency, 2.0f);  // not overridden
    // The option is a switch but the setting is a number: true becomes 1.0, as it does in the
    // file.
    EXPECT_EQ(settings.ads.failDisplay, 1.0f);
    EXPECT_EQ(settings.remote.file, "/tmp/values.json");
    EXPECT_EQ(settings.remote.fetch, FetchOutcome::Failure);
}
