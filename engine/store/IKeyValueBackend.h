#pragma once
// Where the key-value store keeps its values between runs: a file, the browser, memory in tests.
#include "engine/store/KeyValue.h"

#include <optional>
#include <string>

class IKeyValueBackend {
public:
    virtual ~IKeyValueBackend() = default;

    // Everything stored. Storage that cannot be read gives what could be read (often nothing) and
    // a log line; it never throws the player's data away.
    virtual KeyValueMap Load() = 0;

    // Replaces everything stored with `values`. False, with a log line, when they may not have
    // reached storage; what was stored before is then still there. A backend that writes later
    // (off the caller's thread, or through the browser's own asynchronous storage) answers for the
    // handing over, and reports a failed write in the log and through Flush.
    virtual bool Save(const KeyValueMap& values) = 0;

    // Waits until every save handed over has reached storage, where a backend writes them later.
    // False, with a log line at the time, when one of them since the last Flush failed.
    virtual bool Flush() { return true; }

    // Why saves do not reach storage now, in words a player can be shown ("No space left on
    // device"); nothing once a save has reached it. A backend that writes later answers for the
    // writes done so far.
    virtual std::optional<std::string> SaveProblem() const { return std::nullopt; }
};
