#pragma once
// The remote values file of the simulated remote-configuration service: a JSON object of key to
// value, held as the text a phone SDK keeps for each (a string as it is, anything else as JSON).
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

using RemoteValues = std::map<std::string, std::string>;

// A file defining more values than this is refused; a value whose text is longer than
// MAX_REMOTE_VALUE_BYTES is left out. Both with a warning.
inline constexpr std::size_t MAX_REMOTE_VALUES = 1000;
inline constexpr std::size_t MAX_REMOTE_VALUE_BYTES = 4096;

// The values `text` defines, or nothing (with a warning naming `where`) when it is not a JSON
// object or defines too many.
std::optional<RemoteValues> ReadRemoteValues(std::string_view text, const std::string& where);
