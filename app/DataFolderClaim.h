#pragma once
// The window, the screenshot and the runner each own their data folder while they run, so a
// second game on the same folder cannot write over the first one's progress.
#include "app/Game.h"
#include "engine/store/DataFolderLock.h"

#include <memory>

// The exit status of a game that found its data folder held by another.
constexpr int EXIT_DATA_FOLDER_IN_USE = 3;

// Locks the run's data folder (options.dataDir, else the user data directory, which it then
// names in options.dataDir) into `lock`. False, having said on standard error which process has
// it and how to go on, when another game holds it; the caller then ends with
// EXIT_DATA_FOLDER_IN_USE, writing nothing. A folder where no lock file can be made at all (no
// game can write there) is said once and the game goes on without the lock.
bool ClaimDataFolder(GameOptions& options, std::unique_ptr<DataFolderLock>& lock);
