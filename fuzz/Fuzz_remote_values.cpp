// The remote values file, and each value read as the game reads remote values (a boolean, a
// number). Nothing oversized is kept; a number read is finite.
#include "FuzzCommon.h"
#include "sdk/ConfigValue.h"
#include "sdk/RemoteValues.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<RemoteValues> values = ReadRemoteValues(AsText(data, size), "fuzz");
    if (!values) return 0;
    FUZZ_CHECK(values->size() <= MAX_REMOTE_VALUES);
    for (const auto& [key, text] : *values) {
        FUZZ_CHECK(text.size() <= MAX_REMOTE_VALUE_BYTES);
        const ConfigValue value{ConfigValueSource::RemoteValue, text};
        value.BooleanValue();
        if (const std::optional<double> number = value.DoubleValue()) FUZZ_CHECK(std::isfinite(*number));
    }
    return 0;
}
