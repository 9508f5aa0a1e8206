#include "engine/store/KeyValue.h"

#include "engine/core/Log.h"
#include "engine/store/Json.h"

nlohmann::json KeyValueToJson(const KeyValue& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    // Widening to double is exact, so the float reads back bit for bit.
    if (const float* real = std::get_if<float>(&value)) return static_cast<double>(*real);
    // Int and float are ruled out above, so this is the string; another type in KeyValue would
    // need its own branch before this line.
    return *std::get_if<std::string>(&value);
}

std::optional<KeyValue> KeyValueFromJson(const nlohmann::json& value) {
    // True for unsigned numbers too. An integer too large for int stops here with nothing, so
    // 3000000000 is not turned into a float.
    if (value.is_number_integer()) {
        if (const std::optional<int> number = JsonToInt(value)) return KeyValue(*number);
        return std::nullopt;
    }
    if (value.is_number_float()) {
        if (const std::optional<float> real = JsonToFloat(value)) return KeyValue(*real);
        return std::nullopt;
    }
    if (const auto* text = value.get_ptr<const std::string*>()) return KeyValue(*text);
    return std::nullopt;
}

std::string KeyValueMapToText(const KeyValueMap& values) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values) object[key] = KeyValueToJson(value);
    return DumpJson(object, 2) + "\n";
}

KeyValueText KeyValueMapFromText(std::string_view text, std::string_view where) {
    KeyValueText read;
    const std::optional<nlohmann::json> parsed = ParseJson(text);
    if (!parsed || !parsed->is_object()) {
        read.status = KeyValueText::Status::Unreadable;
        read.reason = text.empty() ? "is empty" : !parsed ? "is not valid JSON" : "does not hold a JSON object";
        return read;
    }
    // A key written twice (a file edited by hand, or merged): the last is read, and the file is
    // copied as it was, so the other value is not lost for good.
    for (const std::string& key : JsonRepeatedMembers(text)) {
        Logs::Warn("key-value store:", std::string(where), "holds", key, "more than once; the last is read");
        read.status = KeyValueText::Status::PartlyRead;
    }
    for (const auto& [key, value] : parsed->items()) {
        if (std::optional<KeyValue> item = KeyValueFromJson(value)) {
            read.values.emplace(key, std::move(*item));
        } else {
            Logs::Warn("key-value store:", std::string(where), "skips", key, "holding", JsonPreview(value));
            read.status = KeyValueText::Status::PartlyRead;
        }
    }
    return read;
}
