/*
 * Turns the text of a remote values file into a map of strings. Problems with the file as a whole
 * refuse all of it, while an oversized value costs only its own key.
 */
#include "sdk/RemoteValues.h"

#include "engine/core/Log.h"
#include "engine/store/Json.h"

namespace {
// The text a phone SDK would hold for a JSON value.
std::string ValueText(const nlohmann::json& value) {
    // A string is returned without the quotes that DumpJson would put around it; the number 5
    // becomes "5" and true becomes "true".
    if (const std::string* text = value.get_ptr<const std::string*>()) return *text;
    return DumpJson(value);
}
}  // namespace

std::optional<RemoteValues> ReadRemoteValues(std::string_view text, const std::string& where) {
    const std::optional<nlohmann::json> root = ParseJson(text);
    if (!root || !root->is_object()) {
        Log::Warn("remote config: the remote values file " + where +
                  " is not a JSON object; the fetch fails and the file is left as it is");
        return std::nullopt;
    }
    // Counted before any value is converted: 1000 members pass, 1001 refuse the file.
    if (root->size() > MAX_REMOTE_VALUES) {
        Log::Warn("remote config: the remote values file " + where + " defines " + std::to_string(root->size()) +
                  " values, more than " + std::to_string(MAX_REMOTE_VALUES) + "; the fetch fails and the values in use stay");
        return std::nullopt;
    }
    RemoteValues values;
    for (const auto& item : root->items()) {
        std::string value = ValueText(item.value());
        // The limit applies to the converted text, so a nested object counts with its whole JSON
        // form.
        if (value.size() > MAX_REMOTE_VALUE_BYTES) {
            Log::Warn("remote config: the remote value " + item.key() + " is " + std::to_string(value.size()) +
                      " bytes, more than " + std::to_string(MAX_REMOTE_VALUE_BYTES) + "; it is not fetched");
            continue;
        }
        values[item.key()] = std::move(value);
    }
    return values;
}
