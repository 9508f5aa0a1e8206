/*
 * Writes attribution events and ad revenue records straight to the event log as JSON, with no
 * delay and no state of its own.
 */
#include "sdk/SimulatedAttribution.h"

#include "engine/core/Log.h"
#include "sdk/SdkEventLog.h"

#include <nlohmann/json.hpp>

namespace {
constexpr const char* SERVICE = "attribution";

nlohmann::ordered_json ToJson(const StringMap& values) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) object[key] = value;
    return object;
}
}  // namespace

void SimulatedAttribution::SendEvent(const std::string& name, const StringMap& values) {
    if (name.empty()) {
        Log::Warn("attribution: an event without a name is not sent");
        return;
    }
    _log.Append(SERVICE, name, ToJson(values));
}

// The additional parameters get an object of their own, so a key such as "revenue" among them
// cannot overwrite the record's field. Unlike the string values there, the revenue is written as
// it stands in the record.
void SimulatedAttribution::LogAdRevenue(const AdRevenueRecord& record) {
    nlohmann::ordered_json parameters;
    parameters["network"] = record.NetworkName;
    parameters["mediation"] = record.MediationNetwork;
    parameters["revenue"] = record.Revenue;
    parameters["currency"] = record.CurrencyCode;
    parameters["additional"] = ToJson(record.AdditionalParameters);
    _log.Append(SERVICE, "ad_revenue", parameters);
}
