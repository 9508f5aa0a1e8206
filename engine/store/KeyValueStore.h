#pragma once
// The persistent key-value store: ints, floats and strings under string keys, each keeping its
// type. Changes live in memory until Save() hands the whole store to the backend. Reads always
// come from memory, so they see every change at once, whether or not the backend has written it
// yet; Flush() waits for a backend that writes in the background.
//
//     KeyValueStore store(std::make_unique<FileKeyValueBackend>(DataDirectory()));
//     store.SetInt("Sound", 1);
//     store.Save();
//
// One player action that changes several things saves them together, so the stored file holds
// the state before the action or after it, never a mix:
//
//     {
//         const KeyValueStore::Batch batch = store.BeginBatch();
//         ... every Save() in here only notes that a save is due ...
//     }   // the last batch to close writes the store once
#include "engine/store/IKeyValueBackend.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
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
    // Inside a batch it only marks the store as due for saving and answers true; the write, and
    // its warning when it fails, come when the batch closes.
    bool Save();
    // Waits until every save so far has reached storage (quitting, going to the background).
    // False when one of them failed since the last Flush.
    bool Flush();
    // Why saves do not reach storage now (the game shows it); nothing while they do. See
    // IKeyValueBackend::SaveProblem.
    std::optional<std::string> SaveProblem() const;

    // Holds back every Save() until it and every batch opened inside it have closed; the last one
    // to close writes once, when anything asked for a save. Made by BeginBatch, or on a null store
    // (no store: nothing to hold back).
    class [[nodiscard]] Batch {
    public:
        explicit Batch(KeyValueStore* store);
        Batch(Batch&& other) noexcept;
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        Batch& operator=(Batch&&) = delete;
        ~Batch();

    private:
        KeyValueStore* _store;
    };
    Batch BeginBatch() { return Batch(this); }
    bool InBatch() const { return _batchDepth > 0; }

    // From now on nothing reaches the backend, as when the process is killed: the runner's
    // `restart kill` and crash tests. Values can still change in memory.
    void StopWriting() { _stopped = true; }

    // The keys in sorted order.
    std::vector<std::string> Keys() const;
    // The value under `key` as JSON: a number or a string, null when absent (the runner's `get`).
    nlohmann::json GetJson(std::string_view key) const;
    const KeyValueMap& Values() const { return _values; }

private:
    const KeyValue* Find(std::string_view key) const;

    bool Write();

    std::unique_ptr<IKeyValueBackend> _backend;
    KeyValueMap _values;
    int _batchDepth = 0;
    bool _saveDue = false;
    bool _stopped = false;
};
