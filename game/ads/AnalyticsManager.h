#pragma once
// The game's one entry point to analytics and remote configuration. At start-up it has the SDK
// check its dependencies, switches collection on, and fetches and activates the remote values,
// from which it takes whether app-open ads are allowed (AOA_OPEN) and the minimum time between
// interstitials (ADS_INTERVAL). One tracking operation per game event, each sending one event
// with one text parameter.
//
// One live instance, reached as AnalyticsManager::Instance(); a second one destroys its own
// object. The SDKs come from the scene's SdkServices; without them nothing is sent and the
// fields keep their defaults.
//
// A remote key the server does not define, or whose value is not of the expected type, leaves
// its field as it was (with a log line for a value of the wrong type).
#include "ads/AdManager.h"
#include "engine/scene/Component.h"

#include <string>

class IAnalytics;
class IRemoteConfig;
enum class RemoteTaskState;

class AnalyticsManager : public Component {
public:
    static constexpr float DEFAULT_ADS_INTERVAL = 60.0f;
    // A remote interval outside 0 to a day is refused, keeping the one in use.
    static constexpr double MAX_ADS_INTERVAL = 86400.0;
    static constexpr const char* KEY_AOA_OPEN = "AOA_OPEN";
    static constexpr const char* KEY_ADS_INTERVAL = "ADS_INTERVAL";

    static AnalyticsManager* Instance() { return _instance; }

    // App-open ads allowed.
    bool AOA_OPEN = false;
    // Minimum seconds of game time between two interstitials.
    float ADS_INTERVAL = DEFAULT_ADS_INTERVAL;

    const std::string EventLevelLose = "Level_Lose";
    const std::string EventLevelWin = "Level_Win";
    const std::string EventLoadAdFail = "Load_Ads_Fail";
    const std::string EventShowRewardFail = "Show_Reward_Ads_Fail";
    const std::string EventNotShowAds = "Not_Show_Ads";
    const std::string EventShowAd = "Show_Ads";
    const std::string EventClickAd = "Click_Ads";
    const std::string EventIAPClick = "IAP_Click";
    const std::string EventIAPBought = "IAP_Bought";
    const std::string NameParamLevel = "Level";
    const std::string NameParamADType = "Ads_Type";
    const std::string NameParamPackage = "Package";
    const std::string NameParamSkin = "Skin";
    const std::string EventUseSkin = "CurrentSkin";

    // Dependency check, then collection on and the remote fetch.
    void InitAnalytics();
    // Fetches the remote values (always from the server) and activates them.
    void FetchDataAsync();
    void InitRemoteConfig() { FetchDataAsync(); }
    void FecthData() { FetchDataAsync(); }
    // Copies the remote values into AOA_OPEN and ADS_INTERVAL.
    void SetRemoteConfig();
    void SetPropertieUser(const std::string& _key, const std::string& _value);

    void TrackingLevelWin(const std::string& _level);
    void TrackingLevelLose(const std::string& _level);
    void TrackingAdsShow(AdManager::TypeAds _typeAd);
    void TrackingAdsNotShow(AdManager::TypeAds _typeAd);
    // Sends "Skin_" followed by `_skin`, the box skin's number.
    void TrackingCurrentSkin(const std::string& _skin);
    void TrackingAdsFail(AdManager::TypeAds _typeAd);
    void TrackingRewardShowFail(AdManager::TypeAds _typeAd);
    void TrackingAdsClick(AdManager::TypeAds _typeAd);
    void TrackingIAPClick(const std::string& _package);
    void TrackingIAPBought(const std::string& _package);

    void Awake() override;
    void OnDestroy() override;
    ~AnalyticsManager() override;

private:
    IAnalytics* Analytics() const;
    IRemoteConfig* Remote() const;
    void FetchComplete(RemoteTaskState state);
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);

    inline static AnalyticsManager* _instance = nullptr;
};
