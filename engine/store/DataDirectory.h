#pragma once
// Where the player's data lives on a desktop or headless run.
#include <filesystem>
#include <string>

// $XDG_DATA_HOME/pillar, else $HOME/.local/share/pillar, created when missing. Relative values of
// the variables are ignored, as the XDG convention asks. An empty path, with a log line, when
// neither variable gives a place or the directory cannot be created.
std::filesystem::path DataDirectory();

// Creates `directory` and its parents when missing. False, with a log line, when it cannot, or
// when something other than a directory is in the way; `reason` then says why.
bool EnsureDirectory(const std::filesystem::path& directory, std::string* reason = nullptr);
