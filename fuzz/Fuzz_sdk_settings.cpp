// The SDK settings file: any text gives settings within their ranges.
#include "FuzzCommon.h"
#include "sdk/SdkSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SdkSettings settings = SdkSettings::Parse(AsText(data, size), "fuzz");
    FUZZ_CHECK(settings.ads.fill >= 0.0f && settings.ads.fill <= 1.0f);
    FUZZ_CHECK(settings.ads.failDisplay >= 0.0f && settings.ads.failDisplay <= 1.0f);
    FUZZ_CHECK(settings.ads.latency >= 0.0f && settings.remote.latency >= 0.0f && settings.analytics.latency >= 0.0f);
    return 0;
}
