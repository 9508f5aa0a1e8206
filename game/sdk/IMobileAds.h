#pragma once
// The mobile ads SDK that serves app-open ads, apart from the ad mediation: it loads an app-open
// ad for an ad unit, shows it full screen with its events, and tells when the application goes
// to the background or comes back to the foreground. Every callback comes on the main thread.
#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>

// The SDK's own types, apart from the ad mediation's.
namespace MobileAds {
enum class AppState { Background, Foreground };
const char* AppStateName(AppState state);

enum class ScreenOrientation { Portrait, Landscape };

// A default ad request: nothing is targeted.
struct AdRequest {};

struct AdError {
    std::string message;
};

// What an impression earned: a currency code and a value in millionths of a unit.
struct AdValue {
    std::string currencyCode;
    long long value = 0;
};

// A loaded app-open ad. Show it once; its events tell how the showing went.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;
    virtual void Show() = 0;

    Event<> OnAdDidDismissFullScreenContent;
    Event<const AdError&> OnAdFailedToPresentFullScreenContent;
    Event<> OnAdDidPresentFullScreenContent;
    Event<> OnAdDidRecordImpression;
    Event<const AdValue&> OnPaidEvent;
};

}  // namespace MobileAds

class IMobileAds {
public:
    // Receives either the ad or an error; the other is null.
    using LoadCallback = std::function<void(std::shared_ptr<MobileAds::AppOpenAd> ad, const MobileAds::AdError* error)>;

    virtual ~IMobileAds() = default;
    virtual void LoadAppOpenAd(const std::string& adUnitId, MobileAds::ScreenOrientation orientation,
                               const MobileAds::AdRequest& request, LoadCallback onLoaded) = 0;

    // The application-state notification: raised once per change of state.
    Event<MobileAds::AppState> OnAppStateChanged;
};
