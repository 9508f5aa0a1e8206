#pragma once
// The values of the key-value store and their JSON form, shared by the store and its backends.
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// A stored value keeps its type: GetInt never reads a float, GetFloat never reads an int.
using KeyValue = std::variant<int, float, std::string>;
using KeyValueMap = std::map<std::string, KeyValue, std::less<>>;

// An int becomes a JSON integer, a float a JSON number with a fraction or exponent (1.0f is
// written 1.0, so it reads back as a float), a string a JSON string.
nlohmann::json KeyValueToJson(const KeyValue& value);

// The value a JSON integer that fits an int, a finite JSON number with a fraction that fits a
// float, or a JSON string stands for; nothing for any other JSON.
std::optional<KeyValue> KeyValueFromJson(const nlohmann::json& value);

// The whole store as every backend keeps it: one JSON object of the values, e.g.
//     {"PlayerData": "{...}", "Sound": 1, "Volume": 0.5}
std::string KeyValueMapToText(const KeyValueMap& values);

// What a stored text holds. Unreadable: the text is not a JSON object (`reason` says what it is
// instead) and nothing is read. PartlyRead: members of another shape were skipped, or a key was
// there more than once (the last is read), each with a log line naming `where`; the backend
// keeps a copy of the text, so the next save loses nothing for good.
struct KeyValueText {
    enum class Status { Read, Unreadable, PartlyRead };
    Status status = Status::Read;
    KeyValueMap values;
    std::string reason;
};
KeyValueText KeyValueMapFromText(std::string_view text, std::string_view where);
