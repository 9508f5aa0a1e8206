#pragma once
// The values of the key-value store and their JSON form, shared by the store and its backends.
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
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
