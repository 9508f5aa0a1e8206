/*
 * Turns analytics calls into JSON objects and appends them to the event log. Control runs through
 * two flags: a dependency check sets _available, which allows _collecting to be switched on, and
 * both LogEvent overloads ask Admit about the latter before building anything.
 */
#include "sdk/SimulatedAnalytics.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "sdk/SdkEventLog.h"

#include <nlohmann/json.hpp>

namespace {
constexpr const char* SERVICE = "analytics";
}

SimulatedAnalytics::SimulatedAnalytics(Scene& scene, SdkEventLog& log, SdkSettings::Analytics settings)
    : _scene(scene), _log(log), _settings(settings) {}

SimulatedAnalytics::~SimulatedAnalytics() { _scene.delayedCalls().CancelTarget(this); }

// _available is set before the callback runs, so the callback can switch collection on itself. An
// empty callback is allowed; the check still counts.
void SimulatedAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    DelayedCalls::Options options;
    options.target = this;
    _scene.delayedCalls().After(
        _settings.latency,
        [this, done = std::move(done)] {
            _available = _settings.dependencies == DependencyStatus::Available;
            if (done) done(_settings.dependencies);
        },
        options);
}

// A refused request is not remembered and has to be repeated after the check. Switching off works
// at any time.
void SimulatedAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    if (enabled && !_available) {
        Log::Warn("analytics: collection cannot be switched on before the SDK is found available");
        return;
    }
    _collecting = enabled;
}

// Only named events count as dropped. The notice appears for the first alone: three events while
// off give one line and a count of 3.
bool SimulatedAnalytics::Admit(const std::string& name) {
    if (name.empty()) {
        Log::Warn("analytics: an event without a name is not sent");
        return false;
    }
    if (_collecting) return true;
    if (_dropped++ == 0) Log::Info("analytics: collection is off; events are not sent");
    return false;
}

void SimulatedAnalytics::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
    if (!Admit(name)) return;
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    parameters[parameterName] = value;
    _log.Append(SERVICE, name, parameters);
}

// Each value keeps its own JSON type. Parameters stay in the order given; a repeated name keeps
// its first place with the last value.
void SimulatedAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!Admit(name)) return;
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { object[parameter.Name] = value; }, parameter.Value);
    }
    _log.Append(SERVICE, name, object);
}

void SimulatedAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (name.empty()) {
        Log::Warn("analytics: a user property without a name is not set");
        return;
    }
    _userProperties[name] = value;
}
