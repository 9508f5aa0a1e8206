#pragma once
// The profile manager: owns the player profile, reads it at start-up, writes it whole after every
// change, runs the game's start-up sequence, and holds the economy rules (coins, band progress,
// ranks, the gold box, skin and trail unlocks). One live instance, reached as
// GameManager::Instance(); a second one destroys its own object when it wakes.
//
// Start-up, one step every 0.1 s of game time from the first frame, the splash's loading bar
// moving on by 1.0 in all:
//   0  target frame rate 120
//   1  bar +0.15
//   2  bar +0.15, ads start (when there is an ad manager)
//   3  bar +0.15, analytics start (when there is an analytics manager)
//   4  bar +0.15, LoadData()
//   5  bar +0.2, the puzzle context is activated (its game controller starts the puzzle)
//   6  nothing
//   7  the game controller is looked up on the puzzle context
//   8  the pillar is hidden, bar +0.2, the splash is hidden
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "progression/PlayerData.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IPillarGame;
class SkinManager;

class GameManager : public Component {
public:
    static constexpr int COIN_UNLOCK_SKIN = 600;
    // A hint costs a quarter of a win: a stuck player who needs one still keeps most of the level's
    // pay, and a hint every level only slows the way to a skin (600) from three wins to four. The
    // first FREE_HINTS of a profile cost nothing; with fewer coins than the price, a video pays.
    static constexpr int COIN_HINT = 50;
    static constexpr int FREE_HINTS = 3;
    static constexpr int COIN_WATCH_REWARD = 300;
    static constexpr int START_LEVEL_EASY = 1;
    static constexpr int NUM_LEVEL_EASY = 10;
    static constexpr int START_LEVEL_MEDIUM = 11;
    static constexpr int NUM_LEVEL_MEDIUM = 20;
    static constexpr int START_LEVEL_HARD = 31;
    static constexpr int NUM_LEVEL_HARD = 30;
    static constexpr int COIN_WIN = 200;
    static constexpr int COIN_WIN_REWARD = 400;
    static constexpr int MOVES_REWARD = 10;
    static constexpr int COIN_REWARD_SHOP = 200;
    static constexpr int NUM_BOX_UP_RANK = 45;
    static constexpr int NUM_BOX_GOLD_BOX = 20;
    static constexpr int COIN_UP_RANK = 10;
    static constexpr int COIN_GOLD_BOX = 25;
    static constexpr const char* KEY_PLAYER_DATA = "PlayerData";
    // Set with the tap on a gold box, cleared with its payment: a game that closes while the
    // gold-box popup is up pays the box at its next start.
    static constexpr const char* KEY_GOLD_BOX_OWED = "GoldBoxOwed";

    // A stored profile that could not be read in full is kept under this prefix and a number,
    // "PlayerData.unreadable-1" first, so no later save ever writes over it.
    static constexpr const char* KEY_UNREADABLE_PLAYER_DATA = "PlayerData.unreadable-";
    // Likewise a saved level in progress that could not be read: "currentLevelData.unreadable-1".
    static constexpr const char* KEY_UNREADABLE_LEVEL_PLAYING = "currentLevelData.unreadable-";
    static constexpr const char* PILLAR_CONTEXT_NAME = "PillarContext";
    static constexpr int TARGET_FRAME_RATE = 120;
    static constexpr float STARTUP_STEP_SECONDS = 0.1f;
    static constexpr int GOLD_BOX_COUNTER_OFF = -100;

    // Start-up calls to managers that may be missing; an empty one is skipped.
    struct StartupHooks {
        std::function<void()> requestAdsAtStartGame;  // the ad manager's, when there is one
        std::function<void()> initAnalytics;          // the analytics manager's, when there is one
    };

    static GameManager* Instance() { return _instance; }

    // The profile; empty until start-up has loaded it.
    std::optional<PlayerData> playerData;
    // Run after the chosen skin or trail changed.
    Event<> OnChangeSkin;
    Event<> OnChangeTrail;
    // Freed boxes since the last rank-up; at NUM_BOX_GOLD_BOX a box turns gold. Not stored.
    int currentNumBoxGold = GOLD_BOX_COUNTER_OFF;

    // Set up by the scene. PillarContext, when not set, is the object named PILLAR_CONTEXT_NAME.
    Ref<GameObject> PillarContext;
    Ref<SkinManager> skinManager;
    std::vector<std::string> listSpriteIconSkin;   // shop icons, one per skin
    std::vector<std::string> listSpriteIconTrail;  // shop icons, one per trail
    StartupHooks startupHooks;

    // Reads the stored profile, or creates and saves a new one.
    void LoadData();
    // Writes the whole profile to the store and the store to disk.
    void SavePlayerData();
    // Stores the level in progress and saves.
    void SaveLevelPlaying(std::string_view levelData);
    // Until the batch closes, every save of the profile waits, and then they all reach the disk
    // as one write: a player action that changes several things (a tap, a payment and what it
    // pays for, a level start) holds one, so a crash leaves all of it or none. Nothing is held
    // back without a live manager or store.
    static KeyValueStore::Batch BatchSaves();
    // Keeps a stored text that could not be read under `prefix` and the first free number (the
    // same text is kept once), so that no later save loses it; stored with the next save.
    void KeepUnreadableText(const char* prefix, const std::string& text);

    // Coins += coin (negative to spend; the caller checks the balance); saves.
    void UpdateCoin(int coin);
    // How the next hint is paid for.
    enum class HintPayment { Free, Coins, Video };
    HintPayment NextHintPayment() const;
    // Records a hint taken and charges it (COIN_HINT unless it is free or a video paid for it),
    // in one save.
    void TakeHint(bool paidByVideo);
    // A tapped gold box is owed to the player until its popup pays it: stored with the tap.
    void OweGoldBox();
    // Pays the gold box `coins` and clears what is owed, in one write.
    void PayGoldBox(int coins);
    // At start-up: a gold box owed from the last run (its popup was up when the game closed)
    // pays COIN_GOLD_BOX, once.
    void PayOwedGoldBox();
    // Moves the band of `level` on by one when `level` is its first unpassed level or later; saves.
    void PassLevel(int level);
    // Today's daily (`today` a day number) won: the first win of the day records the day and its
    // streak and pays COIN_WIN, in one save; a later win of the same day pays nothing. True for
    // the first.
    bool WinDaily(int today);
    // The level the player's progress stands at: the current level of the first band not yet
    // through (easy, then medium, then hard), or once all three are, the hard band's, which
    // counts on past level 60. Where a saved level that does not read sends the player.
    static int ProgressLevel(const PlayerData& data);
    // Counts one freed box towards the rank and the gold box; saves.
    void AddBoxToUpRank();
    // Unlocks and chooses skin / trail `index`; saves and notifies.
    void UnlockSkin(int index);
    void UnLockTrail(int index);
    // A skin is always worn: does nothing.
    void RemoveSkin();
    // No trail; notifies, and is stored with the next save.
    void RemoveTrail();
    // The shop icon (sprite name) of a skin or trail; empty for an index without one.
    std::string GetSpriteSkin(int index) const;
    std::string GetSpriteTrail(int index) const;
    // Skin model `index` of the skin manager, or null.
    GameObject* GetCurrentSkin(int index) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    ~GameManager() override;

private:
    Routine StartUp();
    GameObject* Context();
    void ActivatePillarContext();
    void FindPillarGame();
    IPillarGame* GameController() const;
    void HideBoxContainer();
    void PlaceGoldBox();

    KeyValueStore* Store() const;
    bool HasProfile(const char* operation) const;

    inline static GameManager* _instance = nullptr;
    IPillarGame* pillarGame = nullptr;
    Ref<GameObject> _pillarGameObject;  // tells whether pillarGame still exists
};
