/*
 * Converts stored values to JSON and back, using the JSON number's own kind to restore the type: 1
 * comes back as an int, 1.0 as a float.
 */
#include "engine/KeyValue.h"

#include "engine/Json.h"

nlohmann::json KeyValueToJson(const KeyValue& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    // Widening to double is exact, so the float reads back bit for bit.
    if (const float* real = std::get_if<float>(&value)) return static_cast<double>(*real);
    return *std::get_if<std::string>(&value);
}

std::optional<KeyValue> KeyValueFromJson(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        // An integer too large for an int, such as 3000000000, gives nothing and is not retried as
        // a float.
        if (const std::optional<int> number = JsonToInt(value)) return KeyValue(*number);
        return std::nullopt;
    }
    if (value.is_number_float()) {
        if (const std::optional<float> real = JsonToFloat(value)) return KeyValue(*real);
        return std::nullopt;
    }
    // The pointer is null for anything but a string, so other JSON falls through without an
    // exception.
    if (const auto* text = value.get_ptr<const std::string*>()) return KeyValue(*text);
    return std::nullopt;
}
