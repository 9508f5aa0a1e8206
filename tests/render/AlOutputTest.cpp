// The OpenAL output on the library itself: a device that rested (its mixer stopped while the
// game was silent) still plays the next clip through to its end, and rests again after it.
#include <gtest/gtest.h>

#include "platform/openal/OpenAlOutput.h"
#include "platform/sound/ClipSynth.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {
// Generous: a loaded machine may mix late, but a paused device never gets there.
constexpr auto PLAY_OUT_LIMIT = std::chrono::seconds(20);

bool PlaysOut(const OpenAlOutput& output, int voice) {
    const auto end = std::chrono::steady_clock::now() + PLAY_OUT_LIMIT;
    while (output.IsPlaying(voice)) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(AlOutput, AClipStartedAfterTheDeviceRestedPlaysToItsEnd) {
    std::string why;
    const std::unique_ptr<OpenAlOutput> output = OpenAlOutput::Open(2, why);
    if (!output) GTEST_SKIP() << "no sound device here (" << why << "); CTest runs this with OpenAL Soft's null driver";
    const int clip = output->Load(ClipSynth::Render({Tone{0.0f, 0.05f, 880.0f, 880.0f}}));
    ASSERT_GE(clip, 0);

    for (int round = 0; round < 2; ++round) {
        output->Rest();
        output->Rest();  // twice in a row is once
        output->Start(round, clip, 1.0f, 1.0f);
        EXPECT_TRUE(PlaysOut(*output, round)) << "round " << round << ": the clip never played out: the device stayed paused";
    }
    // Two voices at once after a rest: the one start wakes the device for both.
    output->Rest();
    output->Start(0, clip, 1.0f, 1.0f);
    output->Start(1, clip, 1.0f, 0.5f);
    EXPECT_TRUE(PlaysOut(*output, 0));
    EXPECT_TRUE(PlaysOut(*output, 1));
}
}  // namespace
