#include "app/SdkSetup.h"

#include "BuildSettings.h"
#include "engine/scene/Scene.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/UnreadableFiles.h"
#include "sdk/SdkServices.h"
#include "sdk/SdkSettings.h"
#include "sdk/SimulatedAdMediation.h"
#include "sdk/SimulatedAnalytics.h"
#include "sdk/SimulatedAttribution.h"
#include "sdk/SimulatedMobileAds.h"
#include "sdk/SimulatedRemoteConfig.h"

void InstallSdk(Scene& scene, const std::filesystem::path& dataDir, const SdkOptions& options) {
    SdkSettings settings = SdkSettings::Load(dataDir, scene.GetService<UnreadableFiles>());
    options.ApplyTo(settings);

    std::filesystem::path eventFile;
    if (!dataDir.empty() && EnsureDirectory(dataDir)) eventFile = dataDir / SdkEventLog::FILE_NAME;
    auto eventLog = std::make_unique<SdkEventLog>(eventFile, &scene.time());
    eventLog->Redact(BuildSettings::AD_SDK_KEY, "AD_SDK_KEY");
    eventLog->Redact(BuildSettings::AD_UNIT_BANNER, "ID_BANNER");
    eventLog->Redact(BuildSettings::AD_UNIT_INTERSTITIAL, "ID_INTERSTITIAL");
    eventLog->Redact(BuildSettings::AD_UNIT_REWARD, "ID_REWARD");
    eventLog->Redact(BuildSettings::AD_UNIT_MREC, "ID_MREC");
    eventLog->Redact(BuildSettings::APP_OPEN_AD_UNIT, "AD_UNIT_ID");

    SdkServices::Parts parts;
    parts.adMediation = std::make_unique<SimulatedAdMediation>(scene, settings.ads);
    parts.attribution = std::make_unique<SimulatedAttribution>(*eventLog);
    parts.analytics = std::make_unique<SimulatedAnalytics>(scene, *eventLog, settings.analytics);
    parts.remoteConfig = std::make_unique<SimulatedRemoteConfig>(scene, settings.remote);
    parts.mobileAds = std::make_unique<SimulatedMobileAds>(scene, settings.ads);
    parts.eventLog = std::move(eventLog);
    scene.AddService<SdkServices>(std::move(parts));
}
