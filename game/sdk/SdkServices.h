#pragma once
// The scene service through which the game reaches its SDKs: ad mediation, attribution,
// analytics and remote configuration, the mobile ads SDK of the app-open ads, and the event log
// the simulated ones write to. The app installs it; a phone build hands it the real SDKs.
//   scene.AddService<SdkServices>(std::move(parts));
//   scene.GetService<SdkServices>()->adMediation()
#include "sdk/SdkEventLog.h"
#include "sdk/IAdMediation.h"
#include "sdk/IAnalytics.h"
#include "sdk/IAttribution.h"
#include "sdk/IMobileAds.h"
#include "sdk/IRemoteConfig.h"

#include <memory>

class SdkServices {
public:
    struct Parts {
        std::unique_ptr<SdkEventLog> eventLog;  // may be null when the SDKs keep no local log
        std::unique_ptr<IAdMediation> adMediation;
        std::unique_ptr<IAttribution> attribution;
        std::unique_ptr<IAnalytics> analytics;
        std::unique_ptr<IRemoteConfig> remoteConfig;
        std::unique_ptr<IMobileAds> mobileAds;  // app-open ads
    };

    explicit SdkServices(Parts parts) : _parts(std::move(parts)) {}
    SdkServices(const SdkServices&) = delete;
    SdkServices& operator=(const SdkServices&) = delete;
    // The SDKs go first: they may still write to the event log while they end.
    ~SdkServices() {
        _parts.adMediation.reset();
        _parts.attribution.reset();
        _parts.analytics.reset();
        _parts.remoteConfig.reset();
        _parts.mobileAds.reset();
    }

    IAdMediation* adMediation() const { return _parts.adMediation.get(); }
    IAttribution* attribution() const { return _parts.attribution.get(); }
    IAnalytics* analytics() const { return _parts.analytics.get(); }
    IRemoteConfig* remoteConfig() const { return _parts.remoteConfig.get(); }
    IMobileAds* mobileAds() const { return _parts.mobileAds.get(); }
    SdkEventLog* eventLog() const { return _parts.eventLog.get(); }

private:
    Parts _parts;
};
