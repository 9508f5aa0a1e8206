// The sound player that stands in until the device opens (after a start's first frame): the
// master volume and the cues asked for before reach the player when it comes, in order.
#include <gtest/gtest.h>

#include "engine/audio/RecordingSoundPlayer.h"
#include "platform/sound/DeferredSoundPlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace {
std::vector<std::string> Groups(const RecordingSoundPlayer& player) {
    std::vector<std::string> groups;
    for (const SoundCue& cue : player.cues()) groups.push_back(cue.group);
    return groups;
}
}  // namespace

TEST(DeferredSoundPlayer, CuesAndVolumeBeforeTheDeviceOpensReachItWhenItDoes) {
    DeferredSoundPlayer deferred;
    deferred.Play("TapSound", 0.5f, 1.2f);
    deferred.SetMasterVolume(0.0f);
    deferred.Play("ButtonSound", 1.0f);  // muted: it would have sounded silent
    deferred.SetMasterVolume(0.8f);
    deferred.Play("Win", 1.0f);
    EXPECT_FLOAT_EQ(deferred.GetMasterVolume(), 0.8f);
    EXPECT_FALSE(deferred.isOpen());

    auto player = std::make_shared<RecordingSoundPlayer>();
    deferred.Open(player);
    EXPECT_TRUE(deferred.isOpen());
    EXPECT_FLOAT_EQ(player->GetMasterVolume(), 0.8f);
    EXPECT_EQ(Groups(*player), (std::vector<std::string>{"TapSound", "Win"}));
    EXPECT_FLOAT_EQ(player->cues()[0].volume, 0.5f);
    EXPECT_EQ(player->cues()[0].pitch, 1.2f);

    // Once open, everything goes straight through, and a second player is refused.
    deferred.Play("Lose", 1.0f);
    deferred.SetMasterVolume(0.3f);
    EXPECT_FLOAT_EQ(player->GetMasterVolume(), 0.3f);
    deferred.Open(std::make_shared<RecordingSoundPlayer>());
    deferred.Play("TapSound", 1.0f);
    EXPECT_EQ(Groups(*player), (std::vector<std::string>{"TapSound", "Win", "Lose", "TapSound"}));
}

TEST(DeferredSoundPlayer, ABurstBeforeTheDeviceOpensKeepsItsFirstCuesOnly) {
    DeferredSoundPlayer deferred;
    for (std::size_t i = 0; i < DeferredSoundPlayer::MAX_WAITING + 5; ++i) deferred.Play("Tap" + std::to_string(i), 1.0f);
    auto player = std::make_shared<RecordingSoundPlayer>();
    deferred.Open(player);
    ASSERT_EQ(player->cues().size(), DeferredSoundPlayer::MAX_WAITING);
    EXPECT_EQ(player->cues().front().group, "Tap0");
    EXPECT_EQ(player->cues().back().group, "Tap" + std::to_string(DeferredSoundPlayer::MAX_WAITING - 1));
}
