/*
 * Turns text into nlohmann JSON values and back, and reads typed members out of them. Parsing
 * counts the nesting before any value is built; a separate pass over parser events finds repeated
 * names, which the built value no longer shows. The getters look a member up through Member and
 * then check its type, so an absent member and a mistyped one end in the same fallback. The
 * templates are instantiated at the end for json and ordered_json.
 */
#include "engine/store/Json.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <utility>

namespace {
template <typename JsonT>
std::optional<JsonT> Parse(std::string_view text) {
    if (JsonNestsDeeperThan(text, JSON_MAX_DEPTH)) {
        Logs::Warn("JSON nested deeper than", JSON_MAX_DEPTH, "levels is refused");
        return std::nullopt;
    }
    // With exceptions off, a syntax error comes back as a discarded value. The text null is a real
    // value and is not discarded, so it reaches the caller as JSON null, not as an empty optional.
    JsonT parsed = JsonT::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

template <typename JsonT>
std::string Dump(const JsonT& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::detail::error_handler_t::replace);
}

// The result points into `object`, so it lasts only while that value is alive and unchanged. A
// member holding null gives a non-null pointer; the callers' type checks send it to the fallback.
template <typename JsonT>
const JsonT* Member(const JsonT& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}
}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text) { return Parse<nlohmann::json>(text); }
std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text) { return Parse<nlohmann::ordered_json>(text); }

// Counts brackets without matching their kinds, so `[}` closes; malformed text is left for the
// parser to refuse. With limit 1, `[[1]]` gives true at its second bracket, while `[1]` gives
// false.
bool JsonNestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is used up whatever it is: in `"a\\"` the second
            // backslash is the escaped one, so the last quote closes the string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closers stop at zero: a negative count would let that many extra levels
            // through later.
            --depth;
        }
    }
    return false;
}

namespace {
// Parser events in, the names of the top-level members seen twice out.
class RepeatedMembers : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return true; }
    bool boolean(bool /*value*/) override { return true; }
    bool number_integer(number_integer_t /*value*/) override { return true; }
    bool number_unsigned(number_unsigned_t /*value*/) override { return true; }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return true; }
    bool string(string_t& /*value*/) override { return true; }
    bool binary(binary_t& /*value*/) override { return true; }
    bool start_object(std::size_t /*size*/) override { return Open(); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*size*/) override { return Open(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        // Top-level names arrive at depth 1, as start_object has already counted the outer brace;
        // nested names come deeper. For {"a":1,"a":2,"a":3} the second `a` fails the insert and is
        // noted, and the third is found in `repeated` and left out.
        if (_depth == 1 && !_seen.insert(name).second && std::find(repeated.begin(), repeated.end(), name) == repeated.end()) {
            repeated.push_back(name);
        }
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception& /*error*/) override {
        return false;
    }

    std::vector<std::string> repeated;

private:
    // Returning false from an event ends the parse, so sax_parse reports failure for text that is
    // too deep.
    bool Open() { return ++_depth <= JSON_MAX_DEPTH; }
    bool Close() {
        --_depth;
        return true;
    }

    int _depth = 0;
    std::unordered_set<std::string> _seen;
};
}  // namespace

std::vector<std::string> JsonRepeatedMembers(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || text[start] != '{') return {};
    RepeatedMembers members;
    // Names noted before a syntax error are dropped with the rest.
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &members)) return {};
    return std::move(members.repeated);
}

namespace {
template <typename JsonT>
std::string Preview(const JsonT& value, std::size_t maxChars) {
    if (value.is_array()) return "an array of " + std::to_string(value.size()) + " values";
    if (value.is_object()) return "an object of " + std::to_string(value.size()) + " members";
    if (value.is_binary()) return "binary data";
    // In ASCII (escapes for the rest), so that cutting it short never splits a character.
    const auto* text = value.template get_ptr<const std::string*>();
    // A string is cut before the dump, so a huge one is not escaped in full, and again after it,
    // since quotes and escapes add length. With maxChars 5, abcdefgh is cut to abcde, dumped with
    // quotes as 7 characters and shown as `"abcd... (8 bytes)`.
    std::string shown =
        (text ? JsonT(text->substr(0, maxChars)) : value).dump(-1, ' ', true, nlohmann::detail::error_handler_t::replace);
    if (shown.size() > maxChars) shown = shown.substr(0, maxChars) + "...";
    if (text && text->size() > maxChars) shown += " (" + std::to_string(text->size()) + " bytes)";
    return shown;
}
}  // namespace

std::string JsonPreview(const nlohmann::json& value, std::size_t maxChars) { return Preview(value, maxChars); }
std::string JsonPreview(const nlohmann::ordered_json& value, std::size_t maxChars) { return Preview(value, maxChars); }

std::string DumpJson(const nlohmann::json& value, int indent) { return Dump(value, indent); }
std::string DumpJson(const nlohmann::ordered_json& value, int indent) { return Dump(value, indent); }

template <typename JsonT>
std::optional<int> JsonToInt(const JsonT& value) {
    // Unsigned must be asked first: get_ptr for the signed type also answers for unsigned values,
    // and 18446744073709551615 read that way would be -1 and pass the range check.
    if (const auto* unsignedValue = value.template get_ptr<const typename JsonT::number_unsigned_t*>()) {
        if (*unsignedValue > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
        return static_cast<int>(*unsignedValue);
    }
    if (const auto* signedValue = value.template get_ptr<const typename JsonT::number_integer_t*>()) {
        if (*signedValue < INT_MIN || *signedValue > INT_MAX) return std::nullopt;
        return static_cast<int>(*signedValue);
    }
    return std::nullopt;
}

template <typename JsonT>
std::optional<float> JsonToFloat(const JsonT& value) {
    if (const auto* floatValue = value.template get_ptr<const typename JsonT::number_float_t*>()) {
        // Converting a double outside float's range is undefined, so check first.
        if (!std::isfinite(*floatValue) || std::fabs(*floatValue) > static_cast<double>(FLT_MAX)) return std::nullopt;
        return static_cast<float>(*floatValue);
    }
    // Integers need no range check: the largest 64-bit one, about 1.8e19, is far below FLT_MAX.
    // Large ones may round, as 16777217 does to 16777216.
    if (const auto* unsignedValue = value.template get_ptr<const typename JsonT::number_unsigned_t*>())
        return static_cast<float>(*unsignedValue);
    if (const auto* signedValue = value.template get_ptr<const typename JsonT::number_integer_t*>())
        return static_cast<float>(*signedValue);
    return std::nullopt;
}

template <typename JsonT>
int JsonGetInt(const JsonT& object, std::string_view key, int fallback) {
    const JsonT* member = Member(object, key);
    return member ? JsonToInt(*member).value_or(fallback) : fallback;
}

template <typename JsonT>
float JsonGetFloat(const JsonT& object, std::string_view key, float fallback) {
    const JsonT* member = Member(object, key);
    return member ? JsonToFloat(*member).value_or(fallback) : fallback;
}

template <typename JsonT>
bool JsonGetBool(const JsonT& object, std::string_view key, bool fallback) {
    const JsonT* member = Member(object, key);
    // Numbers are not taken as booleans: a 1 gives the fallback.
    const bool* value = member ? member->template get_ptr<const bool*>() : nullptr;
    return value ? *value : fallback;
}

template <typename JsonT>
std::string JsonGetString(const JsonT& object, std::string_view key, std::string_view fallback) {
    const JsonT* member = Member(object, key);
    const std::string* value = member ? member->template get_ptr<const std::string*>() : nullptr;
    return value ? *value : std::string(fallback);
}

template <typename JsonT>
std::vector<int> JsonGetIntArray(const JsonT& object, std::string_view key, const std::vector<int>& fallback) {
    const JsonT* member = Member(object, key);
    if (!member || !member->is_array()) return fallback;
    std::vector<int> values;
    values.reserve(member->size());
    for (const JsonT& element : *member) {
        const std::optional<int> value = JsonToInt(element);
        // One bad element rejects the whole array: [1, 2, "x"] gives the fallback, not [1, 2]. An
        // empty array is a result of its own and comes back empty.
        if (!value) return fallback;
        values.push_back(*value);
    }
    return values;
}

// Other source files see only the declarations, so a getter without a line here compiles there and
// then fails to link.
#define PILLAR_JSON_GETTERS(JsonT) \
    template std::optional<int> JsonToInt(const JsonT&); \
    template std::optional<float> JsonToFloat(const JsonT&); \
    template int JsonGetInt(const JsonT&, std::string_view, int); \
    template float JsonGetFloat(const JsonT&, std::string_view, float); \
    template bool JsonGetBool(const JsonT&, std::string_view, bool); \
    template std::string JsonGetString(const JsonT&, std::string_view, std::string_view); \
    template std::vector<int> JsonGetIntArray(const JsonT&, std::string_view, const std::vector<int>&);
PILLAR_JSON_GETTERS(nlohmann::json)
PILLAR_JSON_GETTERS(nlohmann::ordered_json)
#undef PILLAR_JSON_GETTERS
