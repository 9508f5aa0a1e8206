#include "engine/store/DataFolderLock.h"

#include "engine/core/Log.h"
#include "engine/store/DataDirectory.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {
std::string Reason() { return std::generic_category().message(errno); }

// The process id the holder wrote into the lock file; 0 while it has not written it yet.
int HolderOf(int fd) {
    char text[32] = {};
    const ssize_t count = ::pread(fd, text, sizeof text - 1, 0);
    if (count <= 0) return 0;
    int pid = 0;
    for (ssize_t i = 0; i < count && text[i] >= '0' && text[i] <= '9'; ++i) {
        pid = pid * 10 + (text[i] - '0');
        if (pid > 99999999) return 0;
    }
    return pid;
}

bool WriteOwnId(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    return ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
}

// A read-only folder still lets a game lock a lock file that is already there.
int OpenLockFile(const std::filesystem::path& path, bool& writable) {
    writable = true;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0) return fd;
    const int first = errno;
    writable = false;
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) errno = first;
    return fd;
}
}  // namespace

DataFolderLock::Claim DataFolderLock::Take(const std::filesystem::path& directory) {
    Claim claim;
    if (!directory.empty()) EnsureDirectory(directory);
    const std::filesystem::path path = directory / FILE_NAME;
    bool writable = false;
    const int fd = OpenLockFile(path, writable);
    if (fd < 0) {
        claim.problem = Reason();
        return claim;
    }
    // The holder writes its id just after it locks; a second game that comes in between waits a
    // moment for it, and takes the lock after all if the holder ended meanwhile.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // Without the id the lock still holds; a second game then names no process.
            if (writable && !WriteOwnId(fd))
                Logs::Warn("could not write this game's id into", path.string(), "(" + Reason() + ")");
            claim.lock = std::make_unique<DataFolderLock>(fd, path);
            return claim;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            claim.problem = Reason();
            ::close(fd);
            return claim;
        }
        claim.heldBy = HolderOf(fd);
        if (claim.heldBy > 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (claim.heldBy == 0) claim.heldBy = -1;
    ::close(fd);
    return claim;
}

// Closing the file drops the lock; the file itself stays (removing it would let a game that
// opened it a moment ago lock a name no one else sees).
DataFolderLock::~DataFolderLock() { ::close(_fd); }
