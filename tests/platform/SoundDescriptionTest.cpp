// The text the game's sounds are made from: the shipped groups, the tones behind a clip, and
// lines that cannot be used.
#include <gtest/gtest.h>

#include "platform/sound/ClipSynth.h"
#include "platform/sound/ShippedSounds.h"
#include "platform/sound/SoundDescription.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// Largest distance from zero in samples [from, to). The end is cut to the clip's size, so the
// default runs to the last sample, and an empty range gives 0. Samples are widened to int first,
// so that -32768 has a positive counterpart.
int Peak(const std::vector<std::int16_t>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    int peak = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(int{samples[i]}));
    return peak;
}

// Sign changes per second between `from` and `to` (seconds).
double Crossings(const SoundClip& clip, double from, double to) {
    // A wave changes sign twice per cycle, so a steady 441 Hz gives about 882. Zero counts as
    // positive. The loop starts one past the first sample because each is compared with the one
    // before. The divisor is the full window, so the window should lie inside the clip.
    const auto first = static_cast<std::size_t>(from * clip.sampleRate);
    const auto last = std::min(clip.samples.size(), static_cast<std::size_t>(to * clip.sampleRate));
    int count = 0;
    for (std::size_t i = first + 1; i < last; ++i) count += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0);
    return count / (to - from);
}

// The pointer leads into the bank and holds as long as the bank lives unchanged; null means that
// no group has the name.
const SoundGroup* Find(const SoundBank& bank, const std::string& name) {
    for (const SoundGroup& group : bank) {
        if (group.name == name) return &group;
    }
    return nullptr;
}

TEST(ShippedSounds, FourGroupsOfShortAudibleClipsFromACleanText) {
    std::vector<std::string> problems;
    const SoundBank bank = ReadSoundDescription(ShippedSounds::Text(), problems);
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    std::size_t bytes = 0;
    for (const char* name : {"TapSound", "ButtonSound", "Lose", "Complete"}) {
        const SoundGroup* group = Find(bank, name);
        ASSERT_NE(group, nullptr) << name;
        EXPECT_GT(group->volume, 0.0f) << name;
        for (const SoundClip& clip : group->clips) {
            EXPECT_GT(Peak(clip.samples), 8000) << name << " is too quiet to hear";
            EXPECT_LT(clip.seconds(), 1.5) << name << " is no short cue";
            // A clip that stops far from zero is heard as a click, so the last four samples must
            // be under 300, about one percent of full scale.
            EXPECT_LT(Peak(clip.samples, clip.samples.size() - 4), 300) << name << " ends in a click";
            bytes += clip.samples.size() * sizeof(std::int16_t);
        }
    }
    EXPECT_GE(Find(bank, "TapSound")->clips.size(), 2u) << "taps in a row should vary";
    EXPECT_LT(bytes, 256u * 1024u) << "the clips are made at start; they still take memory";
}

TEST(ClipSynth, AToneHasItsPitchItsGlideAndItsSilences) {
    const SoundClip steady = ClipSynth::Render({Tone{0.1f, 0.2f, 441.0f, 441.0f, Wave::Sine, 0.8f, 0.001f, 0.0f}});
    // The silence before the tone belongs to the clip: 0.1 s of waiting and 0.2 s of sound.
    EXPECT_NEAR(steady.seconds(), 0.3, 0.001);
    EXPECT_EQ(Peak(steady.samples, 0, 2205), 0) << "nothing before the tone starts";
    // The window stays 0.02 s inside both ends of the tone. Over its 0.16 s one crossing more or
    // less moves the rate by 6.25, so the tolerance of 20 allows about three.
    EXPECT_NEAR(Crossings(steady, 0.12, 0.28), 882.0, 20.0);
    // A gain of 0.8 is a share of the 16-bit full scale: 0.8 * 32767 is about 26214.
    EXPECT_NEAR(Peak(steady.samples), 0.8 * 32767, 400.0);

    const SoundClip glide = ClipSynth::Render({Tone{0.0f, 0.4f, 400.0f, 1600.0f, Wave::Triangle, 0.5f, 0.0f, 0.0f}});
    // 400 Hz gives 800 crossings a second and 1600 Hz gives 3200. The limits leave room for the
    // pitch moving within each window, yet a tone that stayed at either pitch would fail one of
    // them.
    EXPECT_LT(Crossings(glide, 0.0, 0.05), 1000.0);
    EXPECT_GT(Crossings(glide, 0.35, 0.39), 2800.0);

    // Two loud tones together are scaled under full scale, not clipped.
    const Tone loud{0.0f, 0.1f, 300.0f, 300.0f, Wave::Sine, 1.0f, 0.0f, 0.0f};
    // Added up, the two reach twice full scale. Clipping would leave the peak at the 16-bit limit
    // and fail the upper bound, while scaling down too far would fail the lower one.
    const SoundClip both = ClipSynth::Render({loud, loud});
    EXPECT_LT(Peak(both.samples), 32000);
    EXPECT_GT(Peak(both.samples), 30000);
}

TEST(SoundDescription, LinesThatCannotBeUsedAreReportedAndLeftOut) {
    const std::string good = "group Good volume=0.5 pitch=1.5 voices=3\nclip\ntone length=0.05 hz=500\n";
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> groups;  // what is read, in order
        const char* problem;              // the start of the first problem, "" for none
    };
    // A bad tone costs just that tone, but a bad group field costs the group with all its clips. A
    // missing clip or tone shows only once the next group or the end is reached, yet the problem
    // names the line where the group or clip began.
    const std::vector<Case> cases = {
        {"a clean group", good, {"Good"}, ""},
        {"an unknown line", "bang\n" + good, {"Good"}, "line 1: unknown line"},
        {"a tone without a length", good + "tone hz=300\n", {"Good"}, "line 4: a tone needs a length"},
        {"a frequency past what the clip can hold", good + "tone length=0.1 hz=20000\n", {"Good"}, "line 4: cannot use 'hz=20000'"},
        {"a wave we do not make", good + "tone length=0.1 wave=saw\n", {"Good"}, "line 4: cannot use 'wave=saw'"},
        {"a number that is none", good + "tone length=0.1 gain=loud\n", {"Good"}, "line 4: cannot use 'gain=loud'"},
        {"a bad group field drops the group with its clips",
         "group Bad volume=2\nclip\ntone length=0.1\n" + good,
         {"Good"},
         "line 1: group Bad: cannot use 'volume=2'"},
        {"a fractional voice count",
         "group Bad voices=1.5\nclip\ntone length=0.1\n" + good,
         {"Good"},
         "line 1: group Bad: cannot use 'voices=1.5'"},
        {"a group without a name", "group volume=1\n" + good, {"Good"}, "line 1: a group needs a name"},
        {"a group without clips", "group Empty\n" + good, {"Good"}, "line 1: group Empty has no clips"},
        {"a clip without tones", good + "clip\n", {"Good"}, "line 4: a clip of Good without tones"},
        {"a tone outside any group", "tone length=0.1\n" + good, {"Good"}, "line 1: a tone outside a group"},
        {"the same name twice", good + good, {"Good"}, "line 4: a second group Good"},
        {"nothing at all", "", {}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        const SoundBank bank = ReadSoundDescription(c.text, problems);
        std::vector<std::string> names;
        for (const SoundGroup& group : bank) names.push_back(group.name);
        // Compared as a whole list, so a group that should have been dropped fails the case as
        // much as a missing one.
        EXPECT_EQ(names, c.groups) << c.what;
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << problems.front();
        } else {
            ASSERT_FALSE(problems.empty()) << c.what;
            // A search allowed to match at position 0 alone, which makes it a test of how the text
            // starts. Later problems are not compared.
            EXPECT_EQ(problems.front().rfind(c.problem, 0), 0u) << c.what << ": " << problems.front();
        }
        // Whatever stands around it, the good group must come through whole. The single clip also
        // shows that a repeated Good adds nothing to the first and that a clip without tones is
        // left out. The case with no text has no such group and skips this.
        if (const SoundGroup* group = Find(bank, "Good")) {
            EXPECT_FLOAT_EQ(group->volume, 0.5f) << c.what;
            EXPECT_FLOAT_EQ(group->pitch, 1.5f) << c.what;
            EXPECT_EQ(group->voices, 3) << c.what;
            EXPECT_EQ(group->clips.size(), 1u) << c.what;
        }
    }
}
}  // namespace
