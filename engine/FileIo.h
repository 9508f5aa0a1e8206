#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The file's bytes, or nothing when it cannot be read; `error` then says why.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& error);

// Called by WriteFileAtomically once the new bytes are safely on disk in the temporary file and
// before that file replaces the old one. Returning false stops the write right there, as a crash
// would, leaving the temporary file behind: tests use it to check that the old file survives.
using AtomicWriteHook = std::function<bool()>;

// Replaces the file at `path` with `bytes` so that a crash at any moment leaves either the old
// file or the new one, never a torn mix: the bytes go to "<path>.tmp" in the same directory, are
// flushed to disk, the temporary file is renamed over `path`, and the directory is flushed so the
// rename itself lasts. The directory must exist. False, with a log line, when any step fails:
// up to the rename the old file is unchanged; when only the final directory flush fails, the new
// file is in place but may not outlive a power cut.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const AtomicWriteHook& beforeReplace = {});
