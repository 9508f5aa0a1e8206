// Checks of what the game really sounded: `pillar --screenshot` runs a script with OpenAL Soft's
// wave driver writing the mix to a file (CTest makes them; PILLAR_SOUND_DIR names their folder).
// tap.wav holds a freed box's tap, bump.wav a bump's collisions, muted.wav a tap after a relaunch
// with the sound switched off, button.wav a press of the main menu's Play, win.wav the tap that
// wins a level and the level's completion.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
constexpr int LOUD = 32767 / 20;    // a sample past 5% of full scale is heard
constexpr int QUIET = 32767 / 200;  // nothing past 0.5% is

struct Wave {
    int rate = 0;
    std::vector<std::int16_t> samples;
    std::string problem;
};

std::uint32_t Le(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// A mono 16-bit WAV file (plain or extensible format).
Wave Read(const std::filesystem::path& file) {
    Wave wave;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        wave.problem = "not a WAV file: " + file.string();
        return wave;
    }
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = std::min<std::size_t>(Le(bytes, at + 4, 4), bytes.size() - at - 8);
        if (id == "fmt " && size >= 16) {
            const std::uint32_t format = Le(bytes, at + 8, 2);
            if ((format != 1 && format != 0xFFFE) || Le(bytes, at + 10, 2) != 1 || Le(bytes, at + 22, 2) != 16) {
                wave.problem = "not mono 16-bit samples";
                return wave;
            }
            wave.rate = static_cast<int>(Le(bytes, at + 12, 4));
        } else if (id == "data") {
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                wave.samples.push_back(static_cast<std::int16_t>(Le(bytes, at + 8 + i, 2)));
            }
        }
        at += 8 + size + (size & 1);
    }
    if (wave.rate <= 0) wave.problem = "no format chunk";
    return wave;
}

// The stretch from the first to the last loud sample, or nothing.
struct Stretch {
    std::size_t first = 0;
    std::size_t last = 0;
    bool heard = false;
};
Stretch Loud(const Wave& wave) {
    Stretch stretch;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        if (std::abs(int{wave.samples[i]}) < LOUD) continue;
        if (!stretch.heard) stretch.first = i;
        stretch.last = i;
        stretch.heard = true;
    }
    return stretch;
}

// Swings from above +QUIET to below -QUIET and back, per second: twice the pitch of a tone,
// deaf to the hiss near silence.
double SwingsPerSecond(const Wave& wave, const Stretch& stretch) {
    int swings = 0;
    int side = 0;
    for (std::size_t i = stretch.first; i <= stretch.last; ++i) {
        const int sample = wave.samples[i];
        const int now = sample > QUIET ? 1 : sample < -QUIET ? -1 : 0;
        if (now != 0 && now != side) {
            swings += side != 0;
            side = now;
        }
    }
    return swings * static_cast<double>(wave.rate) / static_cast<double>(stretch.last - stretch.first + 1);
}

class AppSound : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("PILLAR_SOUND_DIR");
        if (!dir || !*dir) GTEST_SKIP() << "PILLAR_SOUND_DIR names no folder (CTest makes the recordings)";
        folder = dir;
    }
    Wave Recording(const char* name) {
        Wave wave = Read(folder / name);
        EXPECT_EQ(wave.problem, "") << name;
        EXPECT_GT(wave.samples.size(), static_cast<std::size_t>(wave.rate / 10)) << name << ": the device ran too short";
        return wave;
    }
    std::filesystem::path folder;
};

TEST_F(AppSound, ATapIsHeard) {
    const Wave tap = Recording("tap.wav");
    const Stretch heard = Loud(tap);
    ASSERT_TRUE(heard.heard) << "the tap made no sound";
    EXPECT_GT(heard.last - heard.first, static_cast<std::size_t>(tap.rate / 50)) << "a tap lasts more than 20 ms";
}

TEST_F(AppSound, AButtonAndAWinAreHeard) {
    const Wave button = Recording("button.wav");
    EXPECT_TRUE(Loud(button).heard) << "the button made no sound";
    // The tap alone is over in a tenth of a second; the completion rings on for more than half.
    const Wave win = Recording("win.wav");
    const Stretch heard = Loud(win);
    ASSERT_TRUE(heard.heard) << "the win made no sound";
    EXPECT_GT(heard.last - heard.first, static_cast<std::size_t>(win.rate / 2)) << "no completion after the tap";
}

TEST_F(AppSound, AMutedGameIsSilent) {
    const Wave muted = Recording("muted.wav");
    for (std::size_t i = 0; i < muted.samples.size(); ++i) {
        ASSERT_LT(std::abs(int{muted.samples[i]}), QUIET) << "sound at " << static_cast<double>(i) / muted.rate << " s";
    }
}

TEST_F(AppSound, ACollisionSoundsLowerThanATap) {
    const Wave tap = Recording("tap.wav");
    const Wave bump = Recording("bump.wav");
    const Stretch tapHeard = Loud(tap);
    const Stretch bumpHeard = Loud(bump);
    ASSERT_TRUE(tapHeard.heard && bumpHeard.heard);
    const double tapPitch = SwingsPerSecond(tap, tapHeard);
    const double bumpPitch = SwingsPerSecond(bump, bumpHeard);
    EXPECT_LT(bumpPitch, 0.6 * tapPitch) << "tap " << tapPitch << " swings/s, collision " << bumpPitch;
}
}  // namespace
