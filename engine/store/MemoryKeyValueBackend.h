#pragma once
// Keeps the "stored" values in memory: for tests, and for runs that must leave nothing behind.
#include "engine/store/IKeyValueBackend.h"

class MemoryKeyValueBackend : public IKeyValueBackend {
public:
    MemoryKeyValueBackend() = default;
    explicit MemoryKeyValueBackend(KeyValueMap stored);

    KeyValueMap Load() override;
    bool Save(const KeyValueMap& values) override;

    // What the last Save stored (or what the backend was made with).
    const KeyValueMap& Stored() const { return _stored; }
    int SaveCount() const { return _saveCount; }

private:
    KeyValueMap _stored;
    int _saveCount = 0;
};
