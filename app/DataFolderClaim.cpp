/*
 * Decides whether a run may use its data folder: it settles the folder's path, tries to lock it,
 * and turns the outcome into go on or stop. True does not promise a lock, since `lock` is filled
 * only when one was really taken.
 */
#include "app/DataFolderClaim.h"

#include "engine/core/Log.h"
#include "engine/store/DataDirectory.h"

#include <cstdio>

bool ClaimDataFolder(GameOptions& options, std::unique_ptr<DataFolderLock>& lock) {
    // Only a file store needs the folder's lock; the browser's storage has a lock of its own.
    if (options.storeBackend) return true;
    // Written back into the options so that Game later opens the very folder that was locked.
    if (options.dataDir.empty()) options.dataDir = DataDirectory();
    DataFolderLock::Claim claim = DataFolderLock::Take(options.dataDir);
    if (claim.lock) {
        // The caller now owns the lock and has to keep it for as long as the game runs.
        lock = std::move(claim.lock);
        return true;
    }
    if (claim.heldBy != 0) {
        // A positive heldBy is a process number, so 4312 gives " (process 4312)"; a negative one
        // still means held, but no process is named.
        const std::string process = claim.heldBy > 0 ? " (process " + std::to_string(claim.heldBy) + ")" : "";
        // An empty path means the working directory, shown as "." so the message still names a
        // folder.
        const std::string folder = options.dataDir.empty() ? std::string(".") : options.dataDir.string();
        std::fprintf(stderr,
                     "pillar: Pillar is already running with this data folder%s\n"
                     "pillar: the data folder is %s; close that game first, or start this one with\n"
                     "        --data-dir and another folder (two games on one folder would overwrite each other's progress)\n",
                     process.c_str(), folder.c_str());
        return false;
    }
    Logs::Warn("the data folder", options.dataDir.string(), "cannot be locked (" + claim.problem + ");",
               "going on without its lock");
    return true;
}
