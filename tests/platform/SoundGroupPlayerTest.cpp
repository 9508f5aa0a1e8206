// The named-sound-group player over an output that records what it is told: gains, pitches,
// the random choice among a group's clips and the limits on voices.
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "platform/sound/SoundGroupPlayer.h"

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {
struct Start {
    int voice;
    int clip;
    float gain;
    float pitch;
};

// Voices sound until the test ends them; clips load unless their first sample is -1.
struct Output {
    std::vector<Start> starts;
    std::vector<bool> playing;
    int clips = 0;
    float master = -1.0f;
    int rests = 0;
    bool resting = false;  // a start wakes it, as a device's does
};

class FakeOutput final : public ISoundOutput {
public:
    FakeOutput(Output& record, int voices) : _record(record) { _record.playing.assign(static_cast<std::size_t>(voices), false); }
    int Load(const SoundClip& clip) override {
        if (!clip.samples.empty() && clip.samples[0] == -1) return -1;
        return _record.clips++;
    }
    int voiceCount() const override { return static_cast<int>(_record.playing.size()); }
    bool IsPlaying(int voice) const override { return _record.playing[static_cast<std::size_t>(voice)]; }
    void Start(int voice, int clip, float gain, float pitch) override {
        _record.starts.push_back({voice, clip, gain, pitch});
        _record.playing[static_cast<std::size_t>(voice)] = true;
        _record.resting = false;
    }
    void SetMasterGain(float gain) override { _record.master = gain; }
    void Rest() override {
        ++_record.rests;
        _record.resting = true;
    }

private:
    Output& _record;
};

SoundClip Clip(std::int16_t first = 0) { return SoundClip{22050, {first, 0, 0}}; }

SoundGroup Group(const char* name, float volume, float pitch, int voices, int clips) {
    SoundGroup group{name, volume, pitch, voices, {}};
    for (int i = 0; i < clips; ++i) group.clips.push_back(Clip());
    return group;
}

struct Fixture {
    Output output;
    double now = 100.0;  // the player's clock, in seconds
    std::unique_ptr<SoundGroupPlayer> player;
    explicit Fixture(SoundBank bank, int voices = 4)
        : player(std::make_unique<SoundGroupPlayer>(std::move(bank), std::make_unique<FakeOutput>(output, voices),
                                                    [this] { return now; })) {}
};

TEST(SoundGroupPlayer, GainIsTheRequestTimesTheGroupAndPitchIsTheOverrideOrTheGroups) {
    Fixture f({Group("Tap", 0.5f, 1.25f, 4, 1)});
    EXPECT_FLOAT_EQ(f.output.master, 1.0f);
    f.player->Play("Tap", 1.0f);
    f.player->Play("Tap", 0.5f, 0.3f);
    ASSERT_EQ(f.output.starts.size(), 2u);
    EXPECT_FLOAT_EQ(f.output.starts[0].gain, 0.5f);
    EXPECT_FLOAT_EQ(f.output.starts[0].pitch, 1.25f);
    EXPECT_FLOAT_EQ(f.output.starts[1].gain, 0.25f);
    EXPECT_FLOAT_EQ(f.output.starts[1].pitch, 0.3f);

    // The master volume is the output's, so it reaches what already sounds; muted cues still start.
    f.player->SetMasterVolume(0.0f);
    EXPECT_FLOAT_EQ(f.output.master, 0.0f);
    EXPECT_FLOAT_EQ(f.player->GetMasterVolume(), 0.0f);
    f.player->Play("Tap", 1.0f);
    EXPECT_EQ(f.output.starts.size(), 3u);
}

TEST(SoundGroupPlayer, EachPlayChoosesOneOfTheGroupsClipsTheSameWayEveryRun) {
    const auto choices = [] {
        Fixture f({Group("Tap", 1.0f, 1.0f, 4, 3)}, 1);
        std::vector<int> clips;
        for (int i = 0; i < 60; ++i) {
            f.player->Play("Tap", 1.0f);
            clips.push_back(f.output.starts.back().clip);
        }
        return clips;
    };
    const std::vector<int> first = choices();
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(choices(), first);
}

TEST(SoundGroupPlayer, ABurstTakesOverTheOldestVoiceInsteadOfPilingUp) {
    // Tap may sound on two voices at once, of the output's three.
    Fixture f({Group("Tap", 1.0f, 1.0f, 2, 1), Group("Button", 1.0f, 1.0f, 4, 1)}, 3);
    const auto voiceOfNext = [&f](const char* group) {
        f.player->Play(group, 1.0f);
        return f.output.starts.back().voice;
    };
    EXPECT_EQ(voiceOfNext("Tap"), 0);
    EXPECT_EQ(voiceOfNext("Tap"), 1);
    EXPECT_EQ(voiceOfNext("Tap"), 0) << "the group's limit: its oldest voice starts again";
    EXPECT_EQ(voiceOfNext("Tap"), 1);
    EXPECT_EQ(voiceOfNext("Button"), 2) << "another group still finds the free voice";
    EXPECT_EQ(voiceOfNext("Button"), 0) << "every voice busy: the one started longest ago";
    f.output.playing[1] = false;  // the second tap has finished
    EXPECT_EQ(voiceOfNext("Button"), 1);
    EXPECT_TRUE(f.player->IsPlaying());
    f.output.playing.assign(3, false);
    EXPECT_FALSE(f.player->IsPlaying());
}

TEST(SoundGroupPlayer, WhatCannotPlayIsSaidOnceAndPlaysNothing) {
    LogCapture log;
    SoundGroup partly = Group("Lose", 1.0f, 1.0f, 1, 0);
    partly.clips = {Clip(-1), Clip()};  // the first clip does not load
    Fixture f({partly});
    EXPECT_EQ(log.Lines().size(), 1u) << "the clip that did not load";
    for (int i = 0; i < 5; ++i) f.player->Play("Lose", 1.0f);
    EXPECT_EQ(f.output.starts.size(), 5u) << "the group plays the clip it has";

    log.Clear();
    f.player->Play("Nothing", 1.0f);
    f.player->Play("Nothing", 1.0f);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(f.output.starts.size(), 5u);

    // No device: silent, no word about it here (the platform says it once), the volume kept.
    log.Clear();
    SoundGroupPlayer silent({Group("Tap", 1.0f, 1.0f, 4, 1)}, nullptr);
    silent.Play("Tap", 1.0f);
    silent.Play("Nothing", 1.0f);
    silent.SetMasterVolume(0.0f);
    EXPECT_FLOAT_EQ(silent.GetMasterVolume(), 0.0f);
    EXPECT_FALSE(silent.IsPlaying());
    EXPECT_TRUE(log.Lines().empty());
}
}  // namespace

TEST(SoundGroupPlayer, TheOutputRestsOnlyOnceEverythingHasPlayedOutAndTheNextCueWakesIt) {
    SoundGroup tap = Group("Tap", 1.0f, 1.0f, 4, 0);
    tap.clips = {SoundClip{22050, std::vector<std::int16_t>(22050 / 2)}};  // half a second
    Fixture f({tap});
    constexpr double LINGER = SoundGroupPlayer::LINGER_SECONDS;

    // Before any cue nothing sounds: it rests at once, and only once.
    EXPECT_TRUE(std::isinf(f.player->RestWhenSilent()));
    EXPECT_TRUE(std::isinf(f.player->RestWhenSilent()));
    EXPECT_EQ(f.output.rests, 1);

    // The first cue after the rest reaches the output (which wakes for it); the output runs until
    // the clip has played out and lingered, at half the pitch twice as long.
    f.player->Play("Tap", 1.0f, 0.5f);
    ASSERT_EQ(f.output.starts.size(), 1u);
    EXPECT_FALSE(f.output.resting);
    EXPECT_NEAR(f.player->RestWhenSilent(), 1.0 + LINGER, 1e-9);
    f.now += 0.5;
    f.player->Play("Tap", 1.0f);  // a tap meanwhile, shorter: the longer one still counts
    EXPECT_NEAR(f.player->RestWhenSilent(), 0.5 + LINGER, 1e-9);
    EXPECT_EQ(f.output.rests, 1);

    // Past its time a voice the device still plays is asked about again soon, not cut off.
    f.now += 0.5 + LINGER;
    EXPECT_DOUBLE_EQ(f.player->RestWhenSilent(), SoundGroupPlayer::RECHECK_SECONDS);
    EXPECT_EQ(f.output.rests, 1);
    f.output.playing.assign(f.output.playing.size(), false);
    EXPECT_TRUE(std::isinf(f.player->RestWhenSilent()));
    EXPECT_EQ(f.output.rests, 2);
    EXPECT_TRUE(f.player->resting());

    // Muted cues are still started (and wake the output) as every other.
    f.player->SetMasterVolume(0.0f);
    f.player->Play("Tap", 1.0f);
    EXPECT_EQ(f.output.starts.size(), 3u);
    EXPECT_FALSE(f.player->resting());

    // Without an output there is nothing to rest.
    SoundGroupPlayer silent({tap}, nullptr);
    EXPECT_TRUE(std::isinf(silent.RestWhenSilent()));
}
