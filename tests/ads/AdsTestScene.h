#pragma once
// A started scene with the ad and analytics managers over a fake mediation SDK and the simulated
// attribution, analytics and remote configuration (remote values from a file the test writes),
// the ad-error popup as the app builds it, and an event log in memory. Start-up has run: the
// dependency check, the remote fetch and the SDK initialisation are over.
#include "ads/AdManager.h"
#include "ads/AnalyticsManager.h"
#include "app/LevelEndScreens.h"
#include "engine/EngineServices.h"
#include "engine/ScratchDirectory.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "progression/GameEvents.h"
#include "sdk/SdkServices.h"
#include "sdk/SimulatedAnalytics.h"
#include "sdk/SimulatedAttribution.h"
#include "sdk/SimulatedRemoteConfig.h"
#include "tests/ads/FakeAdMediation.h"
#include "ui/PopupAdsError.h"

#include <memory>
#include <string>
#include <vector>

struct AdsSetup {
    std::string remoteValues;  // the remote values file; empty: none
    FetchOutcome fetch = FetchOutcome::Success;
    DependencyStatus dependencies = DependencyStatus::Available;
    bool startAds = true;
};

class AdsTestScene {
public:
    explicit AdsTestScene(const AdsSetup& setup = {}) : _scene(std::make_unique<Scene>()) {
        Scene& s = *_scene;
        InstallEngineServices(s, {});
        if (!setup.remoteValues.empty()) ScratchDirectory::Write(_dir.Path() / "remote.json", setup.remoteValues);

        SdkServices::Parts parts;
        parts.eventLog = std::make_unique<SdkEventLog>(std::filesystem::path(), &s.time());
        log = parts.eventLog.get();
        auto fake = std::make_unique<FakeAdMediation>(s.time());
        mediation = fake.get();
        parts.adMediation = std::move(fake);
        parts.attribution = std::make_unique<SimulatedAttribution>(*log);
        SdkSettings::Analytics analyticsSettings;
        analyticsSettings.dependencies = setup.dependencies;
        analyticsSettings.latency = 0.0f;
        auto simulatedAnalytics = std::make_unique<SimulatedAnalytics>(s, *log, analyticsSettings);
        sdkAnalytics = simulatedAnalytics.get();
        parts.analytics = std::move(simulatedAnalytics);
        SdkSettings::Remote remoteSettings;
        remoteSettings.fetch = setup.fetch;
        remoteSettings.latency = 0.0f;
        remoteSettings.file = _dir.Path() / "remote.json";
        parts.remoteConfig = std::make_unique<SimulatedRemoteConfig>(s, remoteSettings);
        s.AddService<SdkServices>(std::move(parts));

        ads = s.CreateObject("AdManager").AddComponent<AdManager>();
        analytics = s.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
        GameObject& canvas = s.CreateObject("ScreensCanvas");
        canvas.AddComponent<Canvas>();
        popup = BuildPopupAdsError(s, canvas).GetComponent<PopupAdsError>();
        s.Start();

        analytics->InitAnalytics();
        if (setup.startAds) ads->RequestAdsAtStartGame();
        RunFor(1.0);
    }
    ~AdsTestScene() {
        _scene.reset();
        GameEvents::RemoveAllListeners();
    }
    AdsTestScene(const AdsTestScene&) = delete;
    AdsTestScene& operator=(const AdsTestScene&) = delete;

    Scene& scene() { return *_scene; }
    double Now() const { return _scene->time().time; }

    // Frames of a quarter second: every whole and half second is reached exactly.
    void RunFor(double seconds) { RunUntil(Now() + seconds); }
    void RunUntil(double time) {
        while (Now() + 1e-9 < time) _scene->Frame(0.25f);
    }

    // The events sent since the last call, as "service Name" or "service Name:value" for the
    // one-parameter events.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> events;
        for (const auto& line : log->TakeRecent()) {
            std::string text = line["service"].get<std::string>() + " " + line["name"].get<std::string>();
            const auto& parameters = line["parameters"];
            if (parameters.size() == 1 && parameters.begin()->is_string()) text += ":" + parameters.begin()->get<std::string>();
            events.push_back(text);
        }
        return events;
    }
    bool PopupShowing() const { return popup && popup->root && popup->root->activeSelf(); }

    FakeAdMediation* mediation = nullptr;
    SimulatedAnalytics* sdkAnalytics = nullptr;
    SdkEventLog* log = nullptr;
    AdManager* ads = nullptr;
    AnalyticsManager* analytics = nullptr;
    PopupAdsError* popup = nullptr;

private:
    ScratchDirectory _dir;
    std::unique_ptr<Scene> _scene;
};
