#pragma once
// The analytics SDK: its dependency check, the collection switch, events with parameters and
// user properties.
#include "sdk/DependencyStatus.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

struct AnalyticsParameter {
    std::string Name;
    std::variant<std::string, double> Value;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // Checks that the SDK can run here; `done` is called once with the outcome, later.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};
