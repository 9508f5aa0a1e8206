// Skins and trails on the boxes of a real level, as the app's box template dresses them.
#include <gtest/gtest.h>

#include "app/BoxLooks.h"
#include "box/BoxLooksHub.h"
#include "box/BoxSkin.h"
#include "box/BoxTrail.h"
#include "engine/LogCapture.h"
#include "engine/graphics/MeshRenderer.h"
#include "tests/play/PlayGame.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {
// Level 1: a box behind another, both Forward (the back one bumps, the front one slides out);
// the others: rows of four free boxes.
std::string Levels() { return "2|1|1|33\n" + Rows(15, 4); }

struct Worn {
    int skin;
    int variant;
    glm::vec4 color;
};

// Reads the look of each box still in the level, in the order of BoxItems. Entries whose box is
// gone are skipped, so the result can be shorter than the list, or empty; check its size before
// taking the front.
std::vector<Worn> WornBy(PillarLevel& level) {
    std::vector<Worn> worn;
    for (const Ref<BoxItem>& entry : level.BoxItems) {
        BoxItem* box = entry.get();
        if (!box) continue;
        const BoxSkin* skin = box->gameObject().GetComponent<BoxSkin>();
        const MeshRenderer* mesh = skin->currentSkin ? skin->currentSkin->GetComponent<MeshRenderer>() : nullptr;
        EXPECT_TRUE(skin->currentSkin && skin->currentSkin->activeInHierarchy());
        // A color of -1 in every channel matches no real material, so a look without a mesh
        // renderer fails the color checks instead of slipping through.
        worn.push_back({skin->skinIndex(), skin->variant(), mesh ? mesh->material.color : glm::vec4(-1.0f)});
    }
    return worn;
}

class BoxLooks : public ::testing::Test {
protected:
    // Returns only once the level is playable, so its boxes can be read or tapped straight away.
    void Play(int level) {
        game.game().OnPlayLevelClicked(level);
        game.UntilPlayable();
    }
    PlayGame game{Levels()};
};
}  // namespace

TEST_F(BoxLooks, EveryBoxOfALevelWearsTheSameVariantAndTheFirstFiveLevelsTheFirst) {
    const int skin = 2;
    const std::vector<BoxSkinConfig>& variants = SkinLooks()[skin].variants;
    ASSERT_GT(variants.size(), 1u);
    // Unlocking a skin also chooses it: nothing else selects skin 2 before the boxes are checked
    // for it.
    game.manager().UnlockSkin(skin);
    std::set<int> seen;
    // Stays -1 until level 12 has been played once, which keeps the first visit out of the replay
    // check.
    int level12 = -1;
    // Level 12 comes twice with 13 in between, so the second visit has to build it anew. Level 3
    // stands for the first five levels; the rest give the draw room to vary.
    for (const int level : {3, 12, 13, 12, 6, 7, 8, 9, 10, 11, 14, 15}) {
        Play(level);
        const std::vector<Worn> worn = WornBy(game.level());
        ASSERT_EQ(worn.size(), 4u) << level;
        const int variant = worn.front().variant;
        for (const Worn& box : worn) {
            EXPECT_EQ(box.skin, skin) << level;
            EXPECT_EQ(box.variant, variant) << level;
            EXPECT_EQ(box.color, variants[static_cast<std::size_t>(variant)].color) << level;
        }
        if (level == 3) {
            EXPECT_EQ(variant, 0);
        }
        if (level == 12 && level12 >= 0) {
            EXPECT_EQ(variant, level12) << "a replay gets the same variant";
        }
        if (level == 12) level12 = variant;
        seen.insert(variant);
    }
    // Level 3 has already put variant 0 in the set, so a single later level with another variant
    // is enough.
    EXPECT_GT(seen.size(), 1u) << "later levels draw their variants";
}

TEST_F(BoxLooks, ASkinWithoutVariantsKeepsItsOwnMaterial) {
    ASSERT_TRUE(SkinLooks()[0].variants.empty());
    Play(12);
    for (const Worn& box : WornBy(game.level())) {
        EXPECT_EQ(box.skin, 0);
        // A variant of -1 means that none applies, as distinct from 0, the first of a list.
        EXPECT_EQ(box.variant, -1);
        EXPECT_EQ(box.color, SkinLooks()[0].material.color);
    }
}

TEST_F(BoxLooks, AChoiceInTheShopDressesEveryBoxOnTheScreenAtOnce) {
    Play(12);
    // The level is already built at this point and is not played again, so both choices have to
    // reach boxes that exist.
    game.manager().UnlockSkin(5);
    game.manager().UnLockTrail(3);
    for (const Ref<BoxItem>& entry : game.level().BoxItems) {
        BoxItem* box = entry.get();
        const BoxSkin* skin = box->gameObject().GetComponent<BoxSkin>();
        EXPECT_EQ(skin->skinIndex(), 5);
        EXPECT_EQ(skin->variant(), BoxSkin::VariantFor(12, static_cast<int>(SkinLooks()[5].variants.size())));
        int shown = 0;
        // Entries of listSkin may be empty or inactive; exactly one may be active, or the box
        // would show two looks at once or none.
        for (const Ref<GameObject>& look : skin->listSkin) shown += look && look->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(box->gameObject().GetComponent<BoxTrail>()->trailIndex(), 3);
    }
}

// A stored choice of a look the game does not have (the lists are longer than the looks it
// offers): every box wears the first skin and no trail, and each choice is told once, not once
// per box of every level.
TEST_F(BoxLooks, AChosenLookTheGameDoesNotHaveIsToldOnce) {
    // Index 150000 lies inside the 200000 stored entries but beyond the looks on offer, so a check
    // against the profile's own list alone would accept it.
    PlayerData& profile = *game.manager().playerData;
    profile.Skins.assign(200'000, 1);
    profile.SkinIndex = 150'000;
    profile.Trails.assign(200'000, 1);
    profile.TrailIndex = 150'000;
    // The choice has to be saved before the relaunch to be there after it, and the log capture is
    // opened before the relaunch too, so that a message given during start-up is counted.
    game.manager().SavePlayerData();
    LogCapture log;
    game.Relaunch();
    for (const int level : {12, 13, 14}) {
        Play(level);
        for (const Ref<BoxItem>& entry : game.level().BoxItems) {
            const GameObject& box = entry->gameObject();
            EXPECT_EQ(box.GetComponent<BoxSkin>()->skinIndex(), 0) << level;
            EXPECT_EQ(box.GetComponent<BoxTrail>()->trailIndex(), -1) << level;
        }
    }
    const auto count = [&log](const std::string& text) {
        return std::count_if(log.Lines().begin(), log.Lines().end(),
                             [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(count("box skin: no skin 150000"), 1) << testing::PrintToString(log.Lines());
    EXPECT_EQ(count("box trail: no trail 150000"), 1);
}

TEST_F(BoxLooks, BoxesOfEarlierLevelsNoLongerHearTheChoices) {
    Play(2);
    // Taken while the four boxes of level 2 are alive. The later levels also have four boxes each,
    // so a higher count there would mean that old boxes are still subscribed.
    const std::size_t starts = GameEvents::BoxStartMove.ListenerCount();
    for (const int level : {3, 4}) {
        Play(level);
        game.Seconds(1.0f);  // the old boxes are gone
        const BoxLooksHub* hub = game.scene().GetService<BoxLooksHub>();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->skinCount(), 4u) << level;
        EXPECT_EQ(hub->trailCount(), 4u) << level;
        EXPECT_EQ(GameEvents::BoxStartMove.ListenerCount(), starts) << level;
        // Compared with the figure taken from BoxStartMove, so this also expects both events to
        // have equally many listeners.
        EXPECT_EQ(GameEvents::BoxStopMove.ListenerCount(), starts) << level;
    }
    game.manager().UnlockSkin(1);  // reaches only live boxes; a gone box would crash here
}

TEST_F(BoxLooks, TheTrailShowsWhileABoxSlidesOutAndNeverInABump) {
    struct Case {
        int trail;  // -1: none chosen
        bool shown;
    };
    for (const Case c : {Case{4, true}, Case{-1, false}}) {
        // The choice carries over from one case to the next, so the second case has to take off
        // trail 4 explicitly.
        if (c.trail >= 0) {
            game.manager().UnLockTrail(c.trail);
        } else {
            game.manager().RemoveTrail();
        }
        Play(1);
        BoxItem* back = game.BoxAt(0, 0, 1);
        BoxItem* front = game.BoxAt(0, 0, 0);
        ASSERT_TRUE(back && front);
        // The null test comes first because a box with no trail chosen may have no trail object to
        // ask.
        const auto trailShown = [](BoxItem* box) {
            const BoxTrail* trail = box->gameObject().GetComponent<BoxTrail>();
            return trail->currentTrail && trail->currentTrail->activeInHierarchy();
        };
        ASSERT_TRUE(game.Tap(0, 0, 1));  // blocked: a bump
        // Looked at in every frame, not just at the end: a trail that flashed up for one frame of
        // the bump would otherwise go unnoticed.
        for (int frame = 0; frame < 40; ++frame) {
            game.Frames(1);
            EXPECT_FALSE(trailShown(back)) << "bump, frame " << frame;
        }
        ASSERT_TRUE(game.Tap(0, 0, 0));  // free: it slides out
        game.Frames(3);
        EXPECT_EQ(trailShown(front), c.shown) << c.trail;
        // Held as a Ref because the box is destroyed during the loop below. The Ref then turns
        // false and ends the loop before the box is touched again; the 60 frames are only an upper
        // limit.
        const Ref<BoxItem> leaving = front;
        bool stillShownWhenDue = false;
        for (int frame = 0; frame < 60 && leaving; ++frame) {
            // A box already marked for destruction can still be on the scene for a moment, and its
            // trail has to be hidden by then.
            if (leaving->gameObject().isDestroying() && trailShown(leaving.get())) {
                stillShownWhenDue = true;
            }
            game.Frames(1);
        }
        EXPECT_FALSE(stillShownWhenDue);
    }
}
