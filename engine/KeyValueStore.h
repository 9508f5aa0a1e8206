#pragma once
// The persistent key-value store: ints, floats and strings under string keys, each keeping its
// type. Changes live in memory until Save() hands the whole store to the backend.
//
//     KeyValueStore store(std::make_unique<FileKeyValueBackend>(DataDirectory()));
//     store.SetInt("Sound", 1);
//     store.Save();
#include "engine/IKeyValueBackend.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class KeyValueStore {
public:
    // Loads what the backend holds.
    explicit KeyValueStore(std::unique_ptr<IKeyValueBackend> backend);

    // The value under `key`, or the default when the key is absent or holds another type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // Stores the value under `key`, replacing any value of any type. A float that is not finite
    // is refused (JSON cannot hold it) and bytes that are not UTF-8 become U+FFFD, both with a
    // log line, so what is read back is always what reaches the disk.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the whole store through the backend. False when it may not have been stored.
    bool Save();

    // The keys in sorted order.
    std::vector<std::string> Keys() const;
    // The value under `key` as JSON: a number or a string, null when absent (the runner's `get`).
    nlohmann::json GetJson(std::string_view key) const;
    const KeyValueMap& Values() const { return _values; }

private:
    const KeyValue* Find(std::string_view key) const;

    std::unique_ptr<IKeyValueBackend> _backend;
    KeyValueMap _values;
};
