/*
 * Turns the level in progress into text for the player's profile and back into the PillarLevel on
 * the same object. LoadGame returns true only after putting a full saved state into that
 * PillarLevel; on false, genLevel names the level to start afresh. Text that cannot be continued
 * is first handed to the manager to be kept under a separate key.
 */
#include "play/PillarSaver.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "play/PillarLevel.h"
#include "play/SavedLevelText.h"
#include "progression/GameManager.h"

void PillarSaver::Awake() { Level(); }

// Looked up again on each call while still null, so callers work before Awake has run and must
// check the result.
PillarLevel* PillarSaver::Level() {
    if (!_pillarLevel) _pillarLevel = gameObject().GetComponent<PillarLevel>();
    return _pillarLevel;
}

void PillarSaver::SaveGame() {
    const PillarLevel* level = Level();
    if (!level) {
        Logs::Warn("PillarSaver: no level state to save");
        return;
    }
    const LevelData& data = level->Data;
    // The sizes come from Data but the cells from BoxesData, which holds the board as it stands
    // now rather than as it was parsed.
    SaveText(FormatSavedLevel(level->CurrentLevel, level->RemainMoveCount, data.Width, data.Height, data.Depth, level->BoxesData));
}

void PillarSaver::SaveText(std::string_view text) {
    GameManager* manager = GameManager::Instance();
    if (!manager) {
        Logs::Warn("PillarSaver: no profile manager; the level in progress is not saved");
        return;
    }
    manager->SaveLevelPlaying(text);
}

bool PillarSaver::LoadGame(int& genLevel) {
    // Stays 1 when there is no profile or no saved level, and also on success, where CurrentLevel
    // holds the number instead.
    genLevel = 1;
    GameManager* manager = GameManager::Instance();
    if (!manager || !manager->playerData) return false;
    const std::string& saved = manager->playerData->currentLevelData;
    const SavedLevelRead read = ReadSavedLevel(saved);
    switch (read.Kind) {
        case SavedLevelKind::Nothing: return false;
        case SavedLevelKind::LevelNumber:
            if (!read.Problem.empty()) {
                Logs::Warn("PillarSaver: the saved level cannot go on (" + read.Problem + "); starting level", read.LevelNumber,
                           "afresh");
                manager->KeepUnreadableText(GameManager::KEY_UNREADABLE_LEVEL_PLAYING, saved);
            }
            genLevel = read.LevelNumber;
            return false;
        case SavedLevelKind::Malformed:
            // Nothing in it can be trusted, not even its level number: the player goes on from
            // where the profile's progress stands.
            genLevel = GameManager::ProgressLevel(*manager->playerData);
            Logs::Warn("PillarSaver: the saved level does not read (" + read.Problem + "); starting level", genLevel);
            // The level start that follows saves over it: keep it as it was.
            manager->KeepUnreadableText(GameManager::KEY_UNREADABLE_LEVEL_PLAYING, saved);
            return false;
        case SavedLevelKind::FullState: break;
    }
    PillarLevel* level = Level();
    if (!level) return false;
    const SavedLevelState& state = read.State;
    // The level text's order: depth, width, height, then the cells.
    std::vector<int> raw;
    raw.reserve(state.Cells.size() + 3);
    raw.push_back(state.Depth);
    raw.push_back(state.Width);
    raw.push_back(state.Height);
    raw.insert(raw.end(), state.Cells.begin(), state.Cells.end());
    level->CurrentLevel = state.Level;
    level->RemainMoveCount = state.Moves;
    // Only Data and the two counters are restored here; BoxesData, BoxIndexes and BoxItems still
    // describe the earlier board until a build from Data replaces them.
    level->Data = LevelData(std::move(raw));
    return true;
}
