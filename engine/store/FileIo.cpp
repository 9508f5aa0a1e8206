/*
 * Reads whole files under a size limit and replaces whole files through a temporary sibling. A
 * write passes through WriteTemporary, then the rename, then FlushDirectory, and the hook is asked
 * between these stages whether to go on. Failures travel back as a step name and a reason, which
 * end in one log line, while a stop by the hook returns false silently. Temporary names carry the
 * process id, which RemoveLeftoverTemporaries later reads back to tell whether the writer still
 * runs.
 */
#include "engine/store/FileIo.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <charconv>
#include <thread>
#include <cstdio>
#include <cstring>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace {
// Shared by TemporaryPathFor and RemoveLeftoverTemporaries: if the two differed, leftovers would
// no longer be found.
constexpr const char* TEMPORARY_MARK = ".tmp-";

// The system's words for errno, safe on any thread (the store writes on a thread of its own).
std::string Reason() { return std::generic_category().message(errno); }

// Returns false in every case, so a caller can log and give up in one return statement.
bool Fail(const std::filesystem::path& path, std::string_view step, const std::string& reason) {
    Logs::Warn("could not write", path.string(), "(" + std::string(step) + ":", reason + ")");
    return false;
}

// write may take fewer bytes than asked: if 4 of 10 are taken, the view shrinks to the last 6 and
// the loop goes on. A signal that interrupts it before any byte is taken only causes another try.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// An empty hook counts as permission to go on.
bool Reached(const AtomicWriteHook& hook, WriteStep step) { return !hook || hook(step); }

// Writes and flushes the temporary file; on failure it is removed again and `reason` says why.
// False with an empty `step` when the hook stopped the write.
bool WriteTemporary(const std::filesystem::path& temporary, std::string_view bytes, const AtomicWriteHook& hook,
                    std::string& step, std::string& reason) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        step = "create " + temporary.filename().string();
        reason = Reason();
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok) step = "write";
    // The temporary file stays on disk here, as it would after a crash, and `step` stays empty so
    // the caller can tell this from a failure.
    if (ok && !Reached(hook, WriteStep::TemporaryWritten)) {
        ::close(fd);
        return false;
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        step = "flush";
    }
    // Read before close, which may change errno.
    if (!ok) reason = Reason();
    // close can report a late write error. An earlier failure keeps its own step and reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        step = "close";
        reason = Reason();
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

// Flushes the directory entry of a rename. File systems that cannot flush a directory say EINVAL;
// there the rename is as durable as it gets.
bool FlushDirectory(const std::filesystem::path& directory, std::string& reason) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        reason = Reason();
        return false;
    }
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    if (!ok) reason = Reason();
    ::close(fd);
    return ok;
}
}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& error, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    // Non-blocking, so that opening a named pipe with no writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = Reason();
        return std::nullopt;
    }
    // Closes the descriptor on every return below.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = Reason();
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return std::nullopt;
    }
    const std::string tooLargeText = "larger than " + std::to_string(maxBytes) + " bytes";
    // The sign is checked first, since a negative size would turn into a huge unsigned number. A
    // file of exactly `maxBytes` passes.
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > maxBytes) {
        error = tooLargeText;
        if (tooLarge) *tooLarge = true;
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            error = Reason();
            return std::nullopt;
        }
        if (count == 0) break;
        // The file may grow while it is read: the limit holds whatever its size said.
        if (bytes.size() + static_cast<std::size_t>(count) > maxBytes) {
            error = tooLargeText;
            if (tooLarge) *tooLarge = true;
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return bytes;
}


const char* NameOf(WriteStep step) {
    switch (step) {
        case WriteStep::Start: return "start";
        case WriteStep::TemporaryWritten: return "written";
        case WriteStep::TemporaryFlushed: return "flushed";
        case WriteStep::Replaced: return "renamed";
    }
    return "?";
}

// Compares against NameOf, so the spellings live in one place. An unknown name leaves `step`
// unchanged.
bool ParseWriteStep(std::string_view name, WriteStep& step) {
    for (const WriteStep candidate :
         {WriteStep::Start, WriteStep::TemporaryWritten, WriteStep::TemporaryFlushed, WriteStep::Replaced}) {
        if (name == NameOf(candidate)) {
            step = candidate;
            return true;
        }
    }
    return false;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path, std::uintptr_t writer) {
    char suffix[64];
    // With process id 4242 and writer 31, "prefs.json" becomes "prefs.json.tmp-4242-1f": the id is
    // decimal, the writer hexadecimal.
    std::snprintf(suffix, sizeof suffix, "%s%ld-%jx", TEMPORARY_MARK, static_cast<long>(::getpid()),
                  static_cast<std::uintmax_t>(writer));
    std::filesystem::path temporary = path;
    temporary += suffix;
    return temporary;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, const AtomicWriteHook& hook,
                         const std::filesystem::path& temporaryGiven, std::string* reasonOut) {
    const std::filesystem::path temporary = temporaryGiven.empty()
                                                ? TemporaryPathFor(path, std::hash<std::thread::id>{}(std::this_thread::get_id()))
                                                : temporaryGiven;
    if (!Reached(hook, WriteStep::Start)) return false;
    std::string step, reason;
    auto fail = [&](std::string_view what) {
        if (reasonOut) *reasonOut = reason;
        return Fail(path, what, reason);
    };
    // An empty step means the hook stopped the write: no log line, and `reasonOut` is left
    // untouched.
    if (!WriteTemporary(temporary, bytes, hook, step, reason)) return step.empty() ? false : fail(step);
    if (!Reached(hook, WriteStep::TemporaryFlushed)) return false;
    // rename swaps the name in one step, so a reader finds either the old file or the new one. The
    // bytes must be flushed before this, or a power cut could leave the new name on incomplete
    // content.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        reason = Reason();
        ::unlink(temporary.c_str());
        return fail("replace");
    }
    if (!Reached(hook, WriteStep::Replaced)) return false;
    std::filesystem::path directory = path.parent_path();
    // A bare file name has no parent path, and opening an empty path would fail.
    if (directory.empty()) directory = ".";
    if (!FlushDirectory(directory, reason)) return fail("flush directory");
    return true;
}

void RemoveLeftoverTemporaries(const std::filesystem::path& path) {
    std::filesystem::path directory = path.parent_path();
    if (directory.empty()) directory = ".";
    const std::string prefix = path.filename().string() + TEMPORARY_MARK;
    std::error_code error;
    // A directory that cannot be listed ends the loop quietly, as clean-up is optional.
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        long pid = 0;
        const char* digits = name.c_str() + prefix.size();
        const auto [last, parsed] = std::from_chars(digits, name.c_str() + name.size(), pid);
        // For "prefs.json.tmp-4242-1f" parsing gives 4242 and stops at the dash. Names without a
        // positive id and a dash are left alone. Reading `*last` at the end of the name is valid
        // because c_str() ends in a null character. Ids of zero or below must not reach kill,
        // where they address process groups.
        if (parsed != std::errc() || *last != '-' || pid <= 0) continue;
        // Gone: the system knows no such process. EPERM means one runs under another user.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        // A failed removal is ignored, and the file is tried again at the next call.
        std::error_code removeError;
        std::filesystem::remove(it->path(), removeError);
    }
}

void EndProcessAbruptly() {
    // SIGKILL cannot be caught or blocked, so no handler runs. The fallback status is 128 plus
    // signal number 9.
    std::raise(SIGKILL);
    std::_Exit(137);  // where there is no kill signal: the same status a shell shows for one
}
