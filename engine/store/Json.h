#pragma once
// JSON for the game's records and settings files, on nlohmann/json, with no exceptions anywhere:
// a parse failure is an empty optional, a getter falls back instead of throwing, a dump never
// throws. Use ordered_json where the order of members is part of a stored format.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The deepest nesting of arrays and objects that any of the game's files needs, with room to
// spare. Deeper text is refused before it is parsed: nothing downstream has to walk it.
inline constexpr int JSON_MAX_DEPTH = 64;

// The parsed value, or nothing when the text is not one complete JSON value or nests arrays and
// objects deeper than JSON_MAX_DEPTH (with a log line naming that).
std::optional<nlohmann::json> ParseJson(std::string_view text);
std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text);

// Whether the text nests arrays and objects deeper than `limit`, brackets inside strings not
// counted. One pass, no recursion, whatever the text holds.
bool JsonNestsDeeperThan(std::string_view text, int limit);

// The members of a JSON object text that it names more than once, each once, in the order of
// their second appearance (the parse keeps only the last of them). Nothing for a text that is not
// one JSON object within JSON_MAX_DEPTH.
std::vector<std::string> JsonRepeatedMembers(std::string_view text);

// A value shown in a warning, at most about `maxChars` long and without walking into it: a
// number, true, false or null as JSON, a string quoted and cut short, an array or object by its
// size ("an array of 3 values"). Safe for any value, however large or deep.
std::string JsonPreview(const nlohmann::json& value, std::size_t maxChars = 60);
std::string JsonPreview(const nlohmann::ordered_json& value, std::size_t maxChars = 60);

// The value as text: compact when indent < 0, else indented by that many spaces. Bytes that are
// not valid UTF-8 inside strings come out as U+FFFD instead of aborting the dump.
std::string DumpJson(const nlohmann::json& value, int indent = -1);
std::string DumpJson(const nlohmann::ordered_json& value, int indent = -1);

// Typed reads of one member of an object. Each gives the fallback when `object` is not an object,
// the member is missing, or its value has another type or does not fit the result:
// - JsonGetInt: a JSON integer within the range of int (3.0 is not an integer);
// - JsonGetFloat: any JSON number within the range of float;
// - JsonGetIntArray: an array whose every element JsonGetInt would accept.
// JsonT is nlohmann::json or nlohmann::ordered_json.
template <typename JsonT>
int JsonGetInt(const JsonT& object, std::string_view key, int fallback = 0);
template <typename JsonT>
float JsonGetFloat(const JsonT& object, std::string_view key, float fallback = 0.0f);
template <typename JsonT>
bool JsonGetBool(const JsonT& object, std::string_view key, bool fallback = false);
template <typename JsonT>
std::string JsonGetString(const JsonT& object, std::string_view key, std::string_view fallback = "");
template <typename JsonT>
std::vector<int> JsonGetIntArray(const JsonT& object, std::string_view key, const std::vector<int>& fallback = {});

// A JSON number as an int or a float, when it is one and fits; these are the checks the getters use.
template <typename JsonT>
std::optional<int> JsonToInt(const JsonT& value);
template <typename JsonT>
std::optional<float> JsonToFloat(const JsonT& value);
