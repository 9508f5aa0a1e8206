#pragma once
// The analytics SDK on this machine. The dependency check answers, after the configured latency
// on the real clock, with the configured status. Events reach the event log (service
// "analytics") only while collection is switched on, which needs a check that found the SDK
// available: until then, or when it is unavailable, events are dropped, as an SDK that cannot
// run sends nothing. User properties are kept and go with nothing else.
#include "sdk/IAnalytics.h"
#include "sdk/SdkSettings.h"

#include <cstddef>
#include <map>
#include <string>

class SdkEventLog;
class Scene;

class SimulatedAnalytics final : public IAnalytics {
public:
    SimulatedAnalytics(Scene& scene, SdkEventLog& log, SdkSettings::Analytics settings);
    ~SimulatedAnalytics() override;
    SimulatedAnalytics(const SimulatedAnalytics&) = delete;
    SimulatedAnalytics& operator=(const SimulatedAnalytics&) = delete;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    bool collectionEnabled() const { return _collecting; }
    std::size_t droppedEvents() const { return _dropped; }
    const std::map<std::string, std::string>& userProperties() const { return _userProperties; }

private:
    bool Admit(const std::string& name);

    Scene& _scene;
    SdkEventLog& _log;
    SdkSettings::Analytics _settings;
    bool _available = false;  // a dependency check said so
    bool _collecting = false;
    std::size_t _dropped = 0;
    std::map<std::string, std::string> _userProperties;
};
