#pragma once
// The attribution SDK on this machine: every event and revenue record goes to the event log,
// service "attribution". A revenue record is the event "ad_revenue".
#include "sdk/IAttribution.h"

class SdkEventLog;

class SimulatedAttribution final : public IAttribution {
public:
    explicit SimulatedAttribution(SdkEventLog& log) : _log(log) {}

    void SendEvent(const std::string& name, const StringMap& values) override;
    void LogAdRevenue(const AdRevenueRecord& record) override;

private:
    SdkEventLog& _log;
};
