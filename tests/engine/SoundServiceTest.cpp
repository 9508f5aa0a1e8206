/*
 * Plays cues through a sound service whose player only records them, then reads the record. A
 * request enters through Play(), is checked and corrected or dropped there, and reaches the
 * recorder with the clock's time and the master volume of that moment. Warnings are counted
 * through the log sink, so the tests also see when a request was changed. The service can keep its
 * own bounded list of requests as well, which the last test fills beyond its limit.
 */
#include <gtest/gtest.h>

#include "engine/audio/RecordingSoundPlayer.h"
#include "engine/audio/SoundService.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct SoundScene {
    Scene scene;
    RecordingSoundPlayer* recorder = nullptr;
    SoundService* sound = nullptr;
    int warnings = 0;
    Log::Sink previousSink;

    SoundScene() {
        auto player = std::make_unique<RecordingSoundPlayer>(&scene.time());
        // The raw pointer is taken before the player is moved into the service, and is used only
        // while the scene lives.
        recorder = player.get();
        sound = &scene.AddService<SoundService>(std::move(player));
        // Adds one for a warning and zero for other levels. The sink holds this object's address,
        // so the destructor must put the previous sink back.
        previousSink = Log::SetSink([this](LogLevel level, std::string_view) { warnings += level == LogLevel::Warn; });
        scene.Start();
    }
    ~SoundScene() { Log::SetSink(previousSink); }
};

TEST(SoundService, CuesAreRecordedWithTheirFrameTimeAndMasterVolume) {
    SoundScene s;
    ASSERT_EQ(s.scene.GetService<SoundService>(), s.sound);
    // The two arguments advance different clocks: three frames of 0.25 give the 0.75 expected
    // below, while the first clock would give 1.5.
    for (int i = 0; i < 3; ++i) s.scene.Frame(0.5f, 0.25f);
    s.sound->Play("Tap", 1.0f);
    s.sound->SetMasterVolume(0.0f);
    s.sound->Play("Tap", 1.0f, 0.3f);  // muted cues are still asked for

    const std::vector<SoundCue>& cues = s.recorder->cues();
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0].group, "Tap");
    EXPECT_EQ(cues[0].pitch, std::nullopt);
    EXPECT_EQ(cues[0].frame, 3);
    EXPECT_DOUBLE_EQ(cues[0].time, 0.75);  // the real clock
    EXPECT_FLOAT_EQ(cues[0].masterVolume, 1.0f);
    EXPECT_EQ(cues[1].pitch, std::optional<float>(0.3f));
    EXPECT_FLOAT_EQ(cues[1].masterVolume, 0.0f);
    EXPECT_FLOAT_EQ(s.sound->GetMasterVolume(), 0.0f);

    // Taking the cues hands over both and empties the record.
    EXPECT_EQ(s.recorder->TakeCues().size(), 2u);
    EXPECT_TRUE(s.recorder->cues().empty());
}

TEST(SoundService, RequestsAreCheckedBeforeThePlayerSeesThem) {
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::string group;
        float volume;
        std::optional<float> pitch;
        bool played;
        float playedVolume;
        std::optional<float> playedPitch;
    };
    const Case cases[] = {
        {"plain", "Button", 1.0f, std::nullopt, true, 1.0f, std::nullopt},
        {"too loud", "Button", 1.5f, std::nullopt, true, 1.0f, std::nullopt},
        {"negative volume", "Button", -0.5f, 0.3f, true, 0.0f, 0.3f},
        {"volume not a number", "Button", NaN, std::nullopt, false, 0, std::nullopt},
        {"no group", "", 1.0f, std::nullopt, false, 0, std::nullopt},
        {"zero pitch", "Tap", 1.0f, 0.0f, true, 1.0f, std::nullopt},
        {"pitch not a number", "Tap", 1.0f, NaN, true, 1.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SoundScene s;
        s.sound->Play(c.group, c.volume, c.pitch);
        // A request is clean only if it is played with its volume and pitch unchanged. NaN never
        // equals anything, so a NaN pitch that is dropped to none counts as changed and must warn.
        const bool clean = c.played && c.playedVolume == c.volume && c.playedPitch == c.pitch;
        EXPECT_EQ(s.warnings > 0, !clean) << c.what;
        ASSERT_EQ(s.recorder->cues().size(), c.played ? 1u : 0u) << c.what;
        // The record is empty for a refused request, so cues()[0] below would be out of range.
        if (!c.played) continue;
        EXPECT_FLOAT_EQ(s.recorder->cues()[0].volume, c.playedVolume) << c.what;
        EXPECT_EQ(s.recorder->cues()[0].pitch, c.playedPitch) << c.what;
    }
}

TEST(SoundService, MasterVolumeStaysWithinZeroToOne) {
    struct Case {
        float set;
        float expected;
    };
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    // Values outside the range go to the nearer end; NaN has no nearer end and leaves full volume,
    // 1.0, which is also what a new service starts with.
    const Case cases[] = {{0.5f, 0.5f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {NaN, 1.0f}};
    for (const Case& c : cases) {
        SoundScene s;
        s.sound->SetMasterVolume(c.set);
        EXPECT_FLOAT_EQ(s.sound->GetMasterVolume(), c.expected) << c.set;
        // The player must hold the corrected value too, not the raw one that was asked for.
        EXPECT_FLOAT_EQ(s.recorder->GetMasterVolume(), c.expected) << c.set;
    }
    SoundService silent;  // no platform player: plays nothing, keeps the volume
    silent.SetMasterVolume(0.0f);
    silent.Play("Tap", 1.0f);
    EXPECT_FLOAT_EQ(silent.GetMasterVolume(), 0.0f);
}

// A record nobody reads (a player's browser runs no script) stays bounded: the latest cues, with
// one warning until the next read, and a read leaves nothing behind.
TEST(SoundService, TheRecordOfCuesAskedForHoldsOnlyTheLatestUntilItIsTaken) {
    SoundScene s;
    s.sound->KeepRequests(true);
    // Must match the service's own limit, since the counts and the first kept name below are
    // worked out from it.
    const std::size_t bound = 10000;
    const std::size_t asked = bound + 3;
    for (std::size_t i = 0; i < asked; ++i) s.sound->Play("Tap" + std::to_string(i), 1.0f);
    // Three cues are pushed out but only one warning is written.
    EXPECT_EQ(s.warnings, 1);
    EXPECT_EQ(s.sound->KeptRequests(), bound);
    const std::vector<SoundCue> taken = s.sound->TakeRequests();
    ASSERT_EQ(taken.size(), bound);
    // Of Tap0 to Tap10002, the oldest three, Tap0 to Tap2, are gone, so the list starts at Tap3.
    EXPECT_EQ(taken.front().group, "Tap3");
    EXPECT_EQ(taken.back().group, "Tap" + std::to_string(asked - 1));
    EXPECT_EQ(s.sound->KeptRequests(), 0u);
    EXPECT_TRUE(s.sound->TakeRequests().empty());

    // Filled again after a read, it warns again.
    for (std::size_t i = 0; i < bound + 1; ++i) s.sound->Play("Tap", 1.0f);
    EXPECT_EQ(s.warnings, 2);
}

}  // namespace
