#pragma once
// One game at a time owns a data folder: two games saving the same profile would each write
// over the other's progress. The owner holds an exclusive advisory lock (flock) on a lock file in
// the folder for as long as it runs, and writes its process id into it so a second game can say
// who holds it. The system drops the lock when the process ends in any way, a kill included, so
// a lock is never left stale.
//
//     DataFolderLock::Claim claim = DataFolderLock::Take(folder);
//     if (claim.heldBy != 0) ... say "process <heldBy>" has it, and end without writing ...
//     // else keep claim.lock for the life of the process (it may be null: see Take)
#include <filesystem>
#include <memory>
#include <string>

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "pillar.lock";

    struct Claim {
        std::unique_ptr<DataFolderLock> lock;  // held: keep it while the game runs
        int heldBy = 0;                        // another process holds the folder (its id; -1 unknown)
        std::string problem;                   // why no lock could be taken at all, when neither
    };

    // Locks `directory` (created when missing). When another process holds it, `heldBy` says
    // which and nothing is locked. When the lock file cannot be made at all (a read-only folder,
    // no permission), `problem` says why in the system's words and nothing is locked either: no
    // game can write there then, so the caller may go on without the lock.
    static Claim Take(const std::filesystem::path& directory);

    // Takes over an open, locked lock file (Take makes them).
    DataFolderLock(int fd, std::filesystem::path path) : _fd(fd), _path(std::move(path)) {}
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    const std::filesystem::path& path() const { return _path; }

private:
    int _fd;
    std::filesystem::path _path;
};
