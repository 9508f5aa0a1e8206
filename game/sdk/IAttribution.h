#pragma once
// The attribution SDK: named events with a string map, and ad revenue records.
#include <string>
#include <utility>
#include <vector>

// Ordered pairs: the order is part of what is sent.
using StringMap = std::vector<std::pair<std::string, std::string>>;

struct AdRevenueRecord {
    std::string NetworkName;
    std::string MediationNetwork;  // the attribution SDK's name for the mediation platform
    double Revenue = 0.0;
    std::string CurrencyCode;
    StringMap AdditionalParameters;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void SendEvent(const std::string& name, const StringMap& values) = 0;
    virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
};
