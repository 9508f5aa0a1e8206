#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The file's bytes, or nothing when it cannot be read; `error` then says why, in the system's
// own words where it has them ("Permission denied"). Only a regular file is read: a directory, a
// named pipe or a device is refused at once, without waiting on it ("not a regular file"), and so
// is a file of more than `maxBytes` ("larger than N bytes"), so no file can stall or flood the game.
// `tooLarge`, when given, tells the one refusal that is about the file's content rather than
// the system (the file is there and readable, but far larger than any file of its kind).
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& error,
                                    bool* tooLarge = nullptr);

// The moments of one crash-safe write, in order: before anything is written; the new bytes
// written to the temporary file but not yet flushed; the temporary file flushed and closed; the
// temporary file renamed over the old one, the directory not yet flushed.
enum class WriteStep { Start, TemporaryWritten, TemporaryFlushed, Replaced };
const char* NameOf(WriteStep step);
bool ParseWriteStep(std::string_view name, WriteStep& step);

// Called by WriteFileAtomically at each step. Returning false stops the write right there, as a
// crash would, leaving whatever that step left behind: tests use it to check what survives.
using AtomicWriteHook = std::function<bool(WriteStep)>;

// "<path>.tmp-<process id>-<writer>": a temporary name no other writer of `path` uses at the same
// time, so two writers (two games on one folder that bypass its lock included) never write into
// one temporary file and never rename another's half-written bytes over the store. `writer`
// tells the writers of one process apart.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path, std::uintptr_t writer);

// Replaces the file at `path` with `bytes` so that a crash at any moment leaves either the old
// file or the new one, never a torn mix: the bytes go to `temporary` in the same directory
// (empty: TemporaryPathFor this thread), are flushed to disk, the temporary file is renamed over
// `path`, and the directory is flushed so the rename itself lasts. The directory must exist.
// False, with a log line, when any step fails: up to the rename the old file is unchanged; when
// only the final directory flush fails, the new file is in place but may not outlive a power cut.
// `reason`, when given, receives the system's words for a failure ("No space left on device").
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, const AtomicWriteHook& hook = {},
                         const std::filesystem::path& temporary = {}, std::string* reason = nullptr);

// Removes the temporary files of `path` that processes no longer running left behind (a crash
// in the middle of a write). A running writer's temporary file is left alone.
void RemoveLeftoverTemporaries(const std::filesystem::path& path);

// Ends the process at once, as a kill would: no destructors, no buffered output, nothing more
// written. Only crash tests call it.
[[noreturn]] void EndProcessAbruptly();
