#include "progression/JsonObjectSalvage.h"

#include "engine/store/Json.h"

#include <string>
#include <utility>
#include <vector>

namespace {
using Json = nlohmann::ordered_json;

// Parser events in, top-level members out. A member is kept once its whole value has been read;
// the parse stops at the first error, and the member being read then is dropped.
class MemberCollector {
public:
    explicit MemberCollector(JsonObjectSalvage::Result& result) : _result(result) {}

    bool null() { return Value(Json(nullptr)); }
    bool boolean(bool value) { return Value(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Value(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Value(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) { return Value(Json(value)); }
    bool string(Json::string_t& value) { return Value(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Value(Json(std::move(value))); }

    bool start_object(std::size_t /*size*/) {
        if (!_inRoot) {
            if (_rootClosed) return false;
            _inRoot = true;
            _result.isObject = true;
            return true;
        }
        return OpenContainer(Json::object());
    }
    bool key(Json::string_t& name) {
        (_open.empty() ? _memberName : _open.back().key) = name;
        return true;
    }
    bool end_object() {
        if (!_open.empty()) return Close();
        _inRoot = false;
        _rootClosed = true;
        return true;
    }
    bool start_array(std::size_t /*size*/) {
        if (!_inRoot) return false;  // the text is an array, not an object
        return OpenContainer(Json::array());
    }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception& /*error*/) {
        return false;
    }

private:
    struct Open {
        Json value;
        std::string key;  // for an object: the member whose value comes next
    };

    // Deeper than any profile goes: the salvage stops there, keeping the members read before.
    bool OpenContainer(Json container) {
        if (static_cast<int>(_open.size()) + 1 >= JSON_MAX_DEPTH) return false;
        _open.push_back({std::move(container), {}});
        return true;
    }
    bool Close() {
        if (_open.empty()) return false;
        Json finished = std::move(_open.back().value);
        _open.pop_back();
        return Value(std::move(finished));
    }
    bool Value(Json value) {
        if (!_inRoot) return false;  // a bare value, not an object
        if (_open.empty()) {
            _result.members[_memberName] = std::move(value);
            return true;
        }
        Open& parent = _open.back();
        if (parent.value.is_array()) {
            parent.value.push_back(std::move(value));
        } else {
            parent.value[parent.key] = std::move(value);
        }
        return true;
    }

    JsonObjectSalvage::Result& _result;
    std::vector<Open> _open;  // containers inside the current member, innermost last
    std::string _memberName;
    bool _inRoot = false;
    bool _rootClosed = false;
};
}  // namespace

JsonObjectSalvage::Result JsonObjectSalvage::Read(std::string_view text) {
    Result result;
    MemberCollector collector(result);
    result.complete = Json::sax_parse(text.begin(), text.end(), &collector) && result.isObject;
    return result;
}
