#pragma once
// The widgets the simulated mediation draws with the game's own UI: the full-screen ad, and the
// banner and medium rectangle as clearly marked rectangles at their positions.
#include "sdk/IAdMediation.h"

class FullScreenAdView;
class GameObject;
class Scene;

// Drawn above the game's screens and popups; the full-screen ad above everything.
inline constexpr int AD_VIEWS_SORTING_ORDER = 1500;
inline constexpr int FULL_SCREEN_AD_SORTING_ORDER = 2000;

// "AdFullScreen", inactive, with its close control "AdClose" (or other names, for another SDK's
// full-screen ads).
FullScreenAdView& BuildFullScreenAdView(Scene& scene, const char* name = "AdFullScreen", const char* closeName = "AdClose");
inline constexpr const char* AD_VIEWS_CANVAS_NAME = "AdViews";

// The canvas "AdViews" (AD_VIEWS_CANVAS_NAME) that banners and medium rectangles sit on.
GameObject& BuildAdViewsCanvas(Scene& scene);
// A banner ("AdBanner") or medium rectangle ("AdMrec") on that canvas, inactive.
GameObject& BuildAdViewRect(Scene& scene, GameObject& canvas, bool mediumRectangle, AdViewPosition position);
