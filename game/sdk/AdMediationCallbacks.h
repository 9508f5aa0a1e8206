#pragma once
// The ad mediation SDK's callbacks, one event per kind and format. The SDK raises them on the
// main thread; the first argument of each is the ad unit identifier.
#include "engine/core/Event.h"
#include "sdk/AdInfo.h"

#include <string>

struct FullScreenAdCallbacks {
    Event<const std::string&, const AdInfo&> OnAdLoaded;
    Event<const std::string&, const AdError&> OnAdLoadFailed;
    Event<const std::string&, const AdError&, const AdInfo&> OnAdDisplayFailed;
    Event<const std::string&, const AdInfo&> OnAdDisplayed;
    Event<const std::string&, const AdInfo&> OnAdClicked;
    Event<const std::string&, const AdInfo&> OnAdHidden;
    // Rewarded ads only: the ad was watched to the end.
    Event<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedReward;
    Event<const std::string&, const AdInfo&> OnAdRevenuePaid;
};

// Banners and medium rectangles: every refresh raises OnAdLoaded (or OnAdLoadFailed) again.
struct ViewAdCallbacks {
    Event<const std::string&, const AdInfo&> OnAdLoaded;
    Event<const std::string&, const AdError&> OnAdLoadFailed;
    Event<const std::string&, const AdInfo&> OnAdRevenuePaid;
};

struct AdMediationCallbacks {
    Event<> OnSdkInitialized;
    FullScreenAdCallbacks Interstitial;
    FullScreenAdCallbacks Rewarded;
    ViewAdCallbacks Banner;
    ViewAdCallbacks MRec;
};
