/*
 * Holds one map that Load copies out and Save overwrites, counting each save and reporting
 * success.
 */
#include "engine/store/MemoryKeyValueBackend.h"

#include <utility>

MemoryKeyValueBackend::MemoryKeyValueBackend(KeyValueMap stored) : _stored(std::move(stored)) {}

KeyValueMap MemoryKeyValueBackend::Load() { return _stored; }

bool MemoryKeyValueBackend::Save(const KeyValueMap& values) {
    _stored = values;
    ++_saveCount;
    return true;
}
