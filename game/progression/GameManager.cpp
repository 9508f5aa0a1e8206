/*
 * Brings the game up in timed steps and owns the player's profile. StartUp loads the profile,
 * settles an unpaid gold box and only then activates the puzzle. After that, the methods that
 * change coins, levels, ranks, skins and hints alter the profile in memory and pass it to
 * SavePlayerData, which writes it as a whole. Until LoadData has run there is no profile, and
 * changes to it are refused with a warning.
 */
#include "progression/GameManager.h"

#include "levels/DailyLevel.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "engine/store/Json.h"
#include "engine/store/KeyValueStore.h"
#include "progression/GameEvents.h"
#include "progression/IPillarGame.h"
#include "progression/PlayerDataReader.h"
#include "progression/SkinManager.h"
#include "ui/SplashScreen.h"

#include <algorithm>
#include <climits>

namespace {
// Counters that have no upper limit stop at the largest int instead of wrapping round.
int SaturatingAdd(int value, int amount) {
    // The limit is moved to the other side so that the test itself cannot overflow. Adding 10 to
    // INT_MAX - 5 finds the value above INT_MAX - 10 and returns INT_MAX.
    if (amount > 0 && value > INT_MAX - amount) return INT_MAX;
    if (amount < 0 && value < INT_MIN - amount) return INT_MIN;
    return value + amount;
}

// Appends the reference's entries past the end of `list`; true when it grew.
bool ExtendList(std::vector<int>& list, const std::vector<int>& reference) {
    if (reference.size() <= list.size()) return false;
    // Entries already in the list keep their values. With 4 stored and 6 in the reference, only
    // entries 4 and 5 are copied.
    list.insert(list.end(), reference.begin() + static_cast<std::ptrdiff_t>(list.size()), reference.end());
    return true;
}

void AdvanceLoading(float amount) {
    // Progress is dropped quietly when there is no splash screen.
    if (SplashScreen* splash = SplashScreen::Instance()) splash->AdvanceLoading(amount);
}

bool InList(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

// An index outside the list gives an empty string and a warning, so callers must be ready for no
// icon.
std::string Sprite(const std::vector<std::string>& sprites, int index, const char* what) {
    if (InList(index, sprites.size())) return sprites[static_cast<std::size_t>(index)];
    Logs::Warn("profile: no", what, "icon", index, "of", sprites.size());
    return {};
}
}  // namespace

// The first manager to wake becomes the instance; a later one destroys its own object and leaves
// the first in place.
void GameManager::Awake() {
    if (_instance && _instance != this) {
        scene().Destroy(gameObject());
        return;
    }
    _instance = this;
}

void GameManager::Start() {
    // Keeps a duplicate from running the start-up a second time.
    if (_instance == this) StartCoroutine(StartUp());
}

void GameManager::OnDestroy() {
    // Only the current holder clears the pointer, so a duplicate going away does not unset the
    // real manager.
    if (_instance == this) _instance = nullptr;
}

GameManager::~GameManager() {
    if (_instance == this) _instance = nullptr;
}

// The order matters: the gold box can be paid only into a loaded profile, the puzzle wakes after
// the profile is there, and the box container is hidden through the controller that FindPillarGame
// finds. The splash amounts add up to 1: four times 0.15 and twice 0.2.
Routine GameManager::StartUp() {
    const WaitForSeconds step{STARTUP_STEP_SECONDS};
    if (Application* application = scene().GetService<Application>()) application->SetTargetFrameRate(TARGET_FRAME_RATE);
    co_await step;
    AdvanceLoading(0.15f);
    co_await step;
    AdvanceLoading(0.15f);
    // A hook that is not set is skipped, and start-up goes on without it.
    if (startupHooks.requestAdsAtStartGame) startupHooks.requestAdsAtStartGame();
    co_await step;
    AdvanceLoading(0.15f);
    if (startupHooks.initAnalytics) startupHooks.initAnalytics();
    co_await step;
    AdvanceLoading(0.15f);
    LoadData();
    PayOwedGoldBox();
    co_await step;
    AdvanceLoading(0.2f);
    ActivatePillarContext();
    co_await step;
    co_await step;
    FindPillarGame();
    co_await step;
    HideBoxContainer();
    AdvanceLoading(0.2f);
    if (SplashScreen* splash = SplashScreen::Instance()) splash->gameObject().SetActive(false);
}

GameObject* GameManager::Context() {
    // The result is kept, so the search by name is repeated only while nothing is held.
    if (!PillarContext) PillarContext = scene().Find(PILLAR_CONTEXT_NAME, true);
    return PillarContext.get();
}

void GameManager::ActivatePillarContext() {
    if (GameObject* context = Context()) {
        context->SetActive(true);
    } else {
        Logs::Warn("start-up: no", PILLAR_CONTEXT_NAME, "object; the puzzle does not start");
    }
}

void GameManager::FindPillarGame() {
    GameObject* context = Context();
    pillarGame = context ? context->GetComponentInChildren<IPillarGame>() : nullptr;
    // The interface gives no access to a game object, so it is reached through Component.
    // GameController hands out the interface only while this object is set, which means a
    // controller that is not a Component counts as none.
    const auto* component = dynamic_cast<const Component*>(pillarGame);
    _pillarGameObject = component ? &component->gameObject() : nullptr;
    if (!pillarGame) Logs::Warn("start-up: no game controller on the puzzle context");
}

IPillarGame* GameManager::GameController() const { return _pillarGameObject ? pillarGame : nullptr; }

void GameManager::HideBoxContainer() {
    if (IPillarGame* game = GameController()) game->HideBoxContainer();
}

KeyValueStore* GameManager::Store() const { return scene().GetService<KeyValueStore>(); }

// Guards the methods that change the profile: the caller returns at once on false, and the log
// names the operation that came too early.
bool GameManager::HasProfile(const char* operation) const {
    if (playerData) return true;
    Logs::Warn("profile:", operation, "before the profile is loaded; ignored");
    return false;
}

void GameManager::LoadData() {
    KeyValueStore* store = Store();
    // A first run, or one without a store, starts from the default profile. Without a store
    // SavePlayerData only warns, and the game plays on from memory.
    if (!store || !store->HasKey(KEY_PLAYER_DATA)) {
        playerData = PlayerData();
        SavePlayerData();
        return;
    }
    const nlohmann::json stored = store->GetJson(KEY_PLAYER_DATA);
    // The profile may be stored as a JSON string holding text or directly as a JSON value. Both
    // are brought to plain text, which is what the reader takes.
    const std::string* storedText = stored.get_ptr<const std::string*>();
    const std::string text = storedText ? *storedText : DumpJson(stored);

    PlayerDataReader::Result read = PlayerDataReader::Read(text);
    const PlayerData reference;
    // Profiles saved before skins or trails were added get the new ones, locked.
    const bool skinsGrew = ExtendList(read.data.Skins, reference.Skins);
    const bool trailsGrew = ExtendList(read.data.Trails, reference.Trails);
    const bool valuesRepaired = PlayerDataReader::RepairValues(read.data);
    // The original text must be put aside before the save below overwrites it.
    if (read.textLost || valuesRepaired) KeepUnreadableText(KEY_UNREADABLE_PLAYER_DATA, text);
    playerData = std::move(read.data);
    // A profile that needed no change is not written back.
    if (skinsGrew || trailsGrew || read.repaired || valuesRepaired) SavePlayerData();
}

// Tries the prefix with 1, 2, 3 and so on up to 1000. If number 1 holds a different text, number 2
// is tried. Finding the same text ends the search, so repeated starts with one damaged profile do
// not fill up the keys.
void GameManager::KeepUnreadableText(const char* prefix, const std::string& text) {
    KeyValueStore* store = Store();
    if (!store || text.empty()) return;
    for (int n = 1; n <= 1000; ++n) {
        const std::string key = prefix + std::to_string(n);
        if (!store->HasKey(key)) {
            store->SetString(key, text);
            Logs::Warn("profile: the text that could not be read is kept under", key);
            return;
        }
        if (store->GetString(key) == text) return;  // kept by an earlier start
    }
    Logs::Warn("profile: no free key to keep the stored text under");
}

void GameManager::SavePlayerData() {
    if (!HasProfile("SavePlayerData")) return;
    KeyValueStore* store = Store();
    if (!store) {
        Logs::Warn("profile: no key-value store; the profile is not saved");
        return;
    }
    store->SetString(KEY_PLAYER_DATA, playerData->ToText());
    // A failed write is only logged; the profile in memory stays current and goes out whole with
    // the next save.
    if (!store->Save()) Logs::Warn("profile: the store could not be written; the next save tries again");
}

void GameManager::SaveLevelPlaying(std::string_view levelData) {
    if (!HasProfile("SaveLevelPlaying")) return;
    playerData->currentLevelData = std::string(levelData);
    SavePlayerData();
}

// Static, so it goes through the instance; without one the batch is made on a null store.
KeyValueStore::Batch GameManager::BatchSaves() { return KeyValueStore::Batch(_instance ? _instance->Store() : nullptr); }

// `coin` is the amount to add, not the new total.
void GameManager::UpdateCoin(int coin) {
    if (!HasProfile("UpdateCoin")) return;
    playerData->Coins = SaturatingAdd(playerData->Coins, coin);
    SavePlayerData();
}

bool GameManager::WinDaily(int today) {
    if (!HasProfile("WinDaily")) return false;
    // A false result ends the call before any coins are added or anything is written.
    if (!DailyStatus::RecordWin(today, playerData->DailyDate, playerData->DailyStreak)) return false;
    // Added here rather than through UpdateCoin, so that the date, the streak and the coins go out
    // in one write.
    playerData->Coins = SaturatingAdd(playerData->Coins, COIN_WIN);
    SavePlayerData();
    return true;
}

// Free hints are used up first, then coins if there are enough, then a video. Without a profile
// the answer is a video, as there are no coins to look at.
GameManager::HintPayment GameManager::NextHintPayment() const {
    if (!playerData) return HintPayment::Video;
    if (playerData->HintsTaken < FREE_HINTS) return HintPayment::Free;
    return playerData->Coins >= COIN_HINT ? HintPayment::Coins : HintPayment::Video;
}

void GameManager::TakeHint(bool paidByVideo) {
    if (!HasProfile("TakeHint")) return;
    // The price is settled before the hint is counted. Counting first would charge coins for the
    // last free hint: at FREE_HINTS - 1 taken it is still free, one later it is not.
    if (!paidByVideo && NextHintPayment() == HintPayment::Coins) {
        playerData->Coins = SaturatingAdd(playerData->Coins, -COIN_HINT);
    }
    // Hints paid by video count as well, so they also use up the free ones.
    playerData->HintsTaken = SaturatingAdd(playerData->HintsTaken, 1);
    SavePlayerData();
}

// Leaves a marker in the store outside the profile, written at once so that it outlasts the run.
// Only the key's presence matters, and a second call while it is there writes nothing.
void GameManager::OweGoldBox() {
    KeyValueStore* store = Store();
    if (!store || store->HasKey(KEY_GOLD_BOX_OWED)) return;
    store->SetInt(KEY_GOLD_BOX_OWED, 1);
    if (!store->Save()) Logs::Warn("profile: the store could not be written; the next save tries again");
}

void GameManager::PayGoldBox(int coins) {
    if (!HasProfile("PayGoldBox")) return;
    // The named batch lives until the method ends, so removing the marker and saving the coins
    // both happen within it. An unnamed one would end on this line.
    const KeyValueStore::Batch batch = BatchSaves();
    if (KeyValueStore* store = Store()) store->DeleteKey(KEY_GOLD_BOX_OWED);
    UpdateCoin(coins);
}

// A marker still present at start-up means the box was owed but not paid before the last run
// ended. The payment is COIN_GOLD_BOX, since the marker holds no amount.
void GameManager::PayOwedGoldBox() {
    const KeyValueStore* store = Store();
    if (!store || !store->HasKey(KEY_GOLD_BOX_OWED) || !playerData) return;
    Logs::Info("profile: the gold box of the last run was not paid; its", COIN_GOLD_BOX, "coins are paid now");
    PayGoldBox(COIN_GOLD_BOX);
}

void GameManager::PassLevel(int level) {
    if (!HasProfile("PassLevel")) return;
    // A reference to the counter of the band the level belongs to, so the lines below change the
    // profile itself.
    int& band = level < START_LEVEL_MEDIUM ? playerData->LevelEasy
                : level < START_LEVEL_HARD ? playerData->LevelMedium
                                           : playerData->LevelHard;
    // Replaying an earlier level does not move the counter. With it at 12, passing level 12 makes
    // it 13, while passing level 9 leaves it at 12.
    if (band <= level) band = SaturatingAdd(band, 1);
    SavePlayerData();
}

// A band is finished when its counter has moved past its last level, and the next band then
// decides. The max lifts a stored value below the band's start up to its first level. The hard
// band has no end here.
int GameManager::ProgressLevel(const PlayerData& data) {
    if (data.LevelEasy < START_LEVEL_EASY + NUM_LEVEL_EASY) return std::max(data.LevelEasy, START_LEVEL_EASY);
    if (data.LevelMedium < START_LEVEL_MEDIUM + NUM_LEVEL_MEDIUM) return std::max(data.LevelMedium, START_LEVEL_MEDIUM);
    return std::max(data.LevelHard, START_LEVEL_HARD);
}

// Runs two counts: the rank's boxes, kept in the profile, and the boxes toward the gold box, kept
// in this object only.
void GameManager::AddBoxToUpRank() {
    if (!HasProfile("AddBoxToUpRank")) return;
    PlayerData& data = *playerData;
    currentNumBoxGold = SaturatingAdd(currentNumBoxGold, 1);
    data.currentBoxOfRank = SaturatingAdd(data.currentBoxOfRank, 1);
    // At or past the end: a count stored too high still ends the rank instead of never doing so.
    if (data.currentBoxOfRank >= NUM_BOX_UP_RANK) {
        data.currentRank = SaturatingAdd(data.currentRank, 1);
        data.currentBoxOfRank = 0;
        // The new rank and the emptied count are in place before this call, because it saves the
        // whole profile and the listeners of OnRankUp run right after it.
        UpdateCoin(COIN_UP_RANK);
        GameEvents::OnRankUp.Raise();
        currentNumBoxGold = 0;
    } else if (currentNumBoxGold == NUM_BOX_GOLD_BOX) {
        PlaceGoldBox();
        currentNumBoxGold = GOLD_BOX_COUNTER_OFF;
    }
    SavePlayerData();
}

void GameManager::PlaceGoldBox() {
    IPillarGame* game = GameController();
    // When no controller is held from start-up, the whole scene is searched.
    if (!game) game = scene().FindObjectOfType<IPillarGame>();
    if (!game || !game->MakeTappableBoxGold()) Logs::Info("profile: no box can be tapped; this rank has no gold box");
}

// Unlocking also puts the skin on. An index outside the profile's list is refused before anything
// changes.
void GameManager::UnlockSkin(int index) {
    if (!HasProfile("UnlockSkin")) return;
    if (!InList(index, playerData->Skins.size())) {
        Logs::Warn("profile: UnlockSkin of skin", index, "of", playerData->Skins.size(), "; ignored");
        return;
    }
    // Choosing the look already worn (as the shop's reveal does at its end) changes nothing
    // stored: no write, so the unlock stays one write.
    int& owned = playerData->Skins[static_cast<std::size_t>(index)];
    // Compared before the assignments below, which would otherwise hide the difference.
    const bool changed = owned != 1 || playerData->SkinIndex != index;
    owned = 1;
    playerData->SkinIndex = index;
    if (changed) SavePlayerData();
    // Raised even when nothing was stored, so listeners must accept the same skin again.
    OnChangeSkin.Raise();
}

// Follows the same steps as UnlockSkin, on the trail list: refuse a bad index, own and select the
// trail, write only on a change, then tell the listeners.
void GameManager::UnLockTrail(int index) {
    if (!HasProfile("UnLockTrail")) return;
    if (!InList(index, playerData->Trails.size())) {
        Logs::Warn("profile: UnLockTrail of trail", index, "of", playerData->Trails.size(), "; ignored");
        return;
    }
    int& owned = playerData->Trails[static_cast<std::size_t>(index)];
    const bool changed = owned != 1 || playerData->TrailIndex != index;
    owned = 1;
    playerData->TrailIndex = index;
    if (changed) SavePlayerData();
    OnChangeTrail.Raise();
}

void GameManager::RemoveSkin() {}

void GameManager::RemoveTrail() {
    if (!HasProfile("RemoveTrail")) return;
    playerData->TrailIndex = -1;
    OnChangeTrail.Raise();
}

std::string GameManager::GetSpriteSkin(int index) const { return Sprite(listSpriteIconSkin, index, "skin"); }
std::string GameManager::GetSpriteTrail(int index) const { return Sprite(listSpriteIconTrail, index, "trail"); }

// Returns null when no skin manager is set, so callers must check the result.
GameObject* GameManager::GetCurrentSkin(int index) const {
    if (!skinManager) {
        Logs::Warn("profile: no skin manager");
        return nullptr;
    }
    return skinManager->GetCurrentSkin(index);
}
