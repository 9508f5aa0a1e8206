// The JSON helpers: parsing with the nesting limit, the bounded preview, the typed getters, the
// store's value conversion and the salvage of a damaged object. A parsed value dumps and parses
// back the same.
#include "FuzzCommon.h"
#include "engine/store/Json.h"
#include "engine/store/KeyValue.h"
#include "progression/JsonObjectSalvage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);
    const std::optional<nlohmann::json> parsed = ParseJson(text);
    const std::optional<nlohmann::ordered_json> ordered = ParseOrderedJson(text);
    FUZZ_CHECK(parsed.has_value() == ordered.has_value());
    JsonObjectSalvage::Read(text);
    if (!parsed) return 0;
    FUZZ_CHECK(!JsonNestsDeeperThan(text, JSON_MAX_DEPTH));
    FUZZ_CHECK(JsonPreview(*parsed).size() <= 120);
    const std::optional<nlohmann::json> again = ParseJson(DumpJson(*parsed));
    FUZZ_CHECK(again.has_value());
    // NaN cannot come from JSON text, so values compare equal after a round trip.
    FUZZ_CHECK(*again == *parsed);
    JsonGetInt(*parsed, "a");
    JsonGetFloat(*parsed, "a");
    JsonGetBool(*parsed, "a");
    JsonGetString(*parsed, "a");
    JsonGetIntArray(*ordered, "a");
    if (parsed->is_object()) {
        for (const auto& item : parsed->items()) {
            if (const std::optional<KeyValue> value = KeyValueFromJson(item.value())) {
                FUZZ_CHECK(KeyValueFromJson(KeyValueToJson(*value)) == value);
            }
        }
    }
    return 0;
}
