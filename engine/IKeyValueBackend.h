#pragma once
// Where the key-value store keeps its values between runs: a file, the browser, memory in tests.
#include "engine/KeyValue.h"

class IKeyValueBackend {
public:
    virtual ~IKeyValueBackend() = default;

    // Everything stored. Storage that cannot be read gives what could be read (often nothing) and
    // a log line; it never throws the player's data away.
    virtual KeyValueMap Load() = 0;

    // Replaces everything stored with `values`. False, with a log line, when they may not have
    // reached storage; what was stored before is then still there.
    virtual bool Save(const KeyValueMap& values) = 0;
};
