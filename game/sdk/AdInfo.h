#pragma once
// What the ad mediation SDK hands its callbacks: the ad that a callback is about, why a load or
// a display failed, and the reward a rewarded ad grants.
#include <string>

struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;     // "INTER", "REWARDED", "BANNER", "MREC"
    std::string NetworkName;  // the network that served the ad
    double Revenue = 0.0;     // US dollars, for one impression
};

struct AdError {
    int Code = 0;
    std::string Message;
};

struct AdReward {
    std::string Label;
    int Amount = 0;
};
