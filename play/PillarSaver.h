#pragma once
// Keeps the level in progress in the player profile, as the text SavedLevelText describes: the
// full board after every move, a bare level number once a level has ended. On the game
// controller's object, beside the level state it writes out and reads back.
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

class PillarLevel;

class PillarSaver final : public Component {
public:
    void Awake() override;

    // Writes the whole state of the level being played.
    void SaveGame();
    // Stores `text` as the level in progress and writes the profile.
    void SaveText(std::string_view text);
    // True: the saved board is in the level state (CurrentLevel, RemainMoveCount, Data), ready to
    // be built. False: nothing to restore, and `genLevel` is the level to start (1 unless a
    // level number was saved). A malformed text never fails outward: it starts the level the
    // profile's progress stands at (GameManager::ProgressLevel), and is kept aside.
    bool LoadGame(int& genLevel);

private:
    PillarLevel* Level();

    PillarLevel* _pillarLevel = nullptr;
    std::string _filePath;  // nothing reads it
};
