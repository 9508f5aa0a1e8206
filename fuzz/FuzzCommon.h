#pragma once
// What every fuzz target shares: the game's log is silenced (warnings are expected for nearly
// every input, and printing them would be most of the work), and the input as text.
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) { return {reinterpret_cast<const char*>(data), size}; }

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Log::SetSink([](LogLevel, std::string_view) {});
    return 0;
}

// A property the reader promises; a broken one ends the run as a crash would.
#define FUZZ_CHECK(condition) \
    do { \
        if (!(condition)) __builtin_trap(); \
    } while (false)
