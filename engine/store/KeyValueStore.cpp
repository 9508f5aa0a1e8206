/*
 * Keeps the values in a map and hands the whole map to the backend on a save. The constructor
 * fills the map once; after that, reads and setters touch only memory. Save goes straight to Write
 * unless a batch is open; then it sets _saveDue, and the Batch destructor that brings _batchDepth
 * back to zero calls Write.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/store/Json.h"

#include <cmath>
#include <utility>

namespace {
// The text as it reads back from JSON: every byte that is not valid UTF-8 replaced by U+FFFD.
std::string AsStoredText(std::string_view text) {
    // Dumping replaces the bad bytes and parsing undoes the escapes, so memory holds what a later
    // load would give: `a`, 0xFF, `b` becomes five bytes, U+FFFD taking three.
    const std::string dumped = DumpJson(nlohmann::json(std::string(text)));
    const std::optional<nlohmann::json> parsed = ParseJson(dumped);
    const std::string* stored = parsed ? parsed->get_ptr<const std::string*>() : nullptr;
    return stored ? *stored : std::string();
}
}  // namespace

KeyValueStore::KeyValueStore(std::unique_ptr<IKeyValueBackend> backend) : _backend(std::move(backend)) {
    if (_backend) _values = _backend->Load();
}

const KeyValue* KeyValueStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const KeyValue* value = Find(key);
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const KeyValue* value = Find(key);
    const float* real = value ? std::get_if<float>(value) : nullptr;
    return real ? *real : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const KeyValue* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int value) { _values.insert_or_assign(std::string(key), value); }

void KeyValueStore::SetFloat(std::string_view key, float value) {
    // A refused float leaves the earlier value under the key in place.
    if (!std::isfinite(value)) {
        Logs::Warn("key-value store: refusing a float that is not finite for", key);
        return;
    }
    _values.insert_or_assign(std::string(key), value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    std::string stored = AsStoredText(value);
    if (stored != value) Logs::Warn("key-value store: the text for", key, "is not valid UTF-8; bad bytes replaced");
    _values.insert_or_assign(std::string(key), std::move(stored));
}

bool KeyValueStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void KeyValueStore::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found != _values.end()) _values.erase(found);
}

void KeyValueStore::DeleteAll() { _values.clear(); }

bool KeyValueStore::Save() {
    if (_batchDepth > 0) {
        _saveDue = true;
        return true;
    }
    return Write();
}

bool KeyValueStore::Write() {
    // Cleared before every exit, so a failed write is not repeated when a batch closes; the values
    // stay in memory and the next Save passes them all again.
    _saveDue = false;
    if (_stopped) return false;
    if (!_backend) {
        Log::Warn("key-value store: no backend, nothing saved");
        return false;
    }
    return _backend->Save(_values);
}

// A save held back by an open batch has not reached the backend, so it is not waited for.
bool KeyValueStore::Flush() { return _backend ? _backend->Flush() : true; }

std::optional<std::string> KeyValueStore::SaveProblem() const {
    if (!_backend) return std::string("no storage");
    return _backend->SaveProblem();
}

KeyValueStore::Batch::Batch(KeyValueStore* store) : _store(store) {
    if (_store) ++_store->_batchDepth;
}

// The moved-from batch is left with null, so its destructor does nothing and each opened batch
// lowers the depth once.
KeyValueStore::Batch::Batch(Batch&& other) noexcept : _store(std::exchange(other._store, nullptr)) {}

KeyValueStore::Batch::~Batch() {
    // The order matters: the depth must drop even when no save is due. With two nested batches,
    // the inner takes it from 2 to 1 and returns; the outer takes it to 0 and writes if a save is
    // due.
    if (!_store || --_store->_batchDepth > 0 || !_store->_saveDue) return;
    if (!_store->Write()) Log::Warn("key-value store: the changes of one action could not be written; the next save tries again");
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& entry : _values) keys.push_back(entry.first);
    return keys;
}

nlohmann::json KeyValueStore::GetJson(std::string_view key) const {
    const KeyValue* value = Find(key);
    return value ? KeyValueToJson(*value) : nlohmann::json();
}
