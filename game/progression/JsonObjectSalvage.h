#pragma once
// Reads what can still be read of a JSON object whose text is damaged: cut short by a torn write,
// edited by hand, followed by stray bytes. The result holds the members whose values were
// complete before the text stopped being JSON, in their order. Nothing throws.
#include <nlohmann/json.hpp>

#include <string_view>

class JsonObjectSalvage {
public:
    struct Result {
        nlohmann::ordered_json members = nlohmann::ordered_json::object();
        bool isObject = false;  // the text begins a JSON object
        bool complete = false;  // the text is exactly one JSON object: nothing was lost
    };

    static Result Read(std::string_view text);
};
