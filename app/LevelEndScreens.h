#pragma once
// The widget trees of the level-end screens and the ad-error popup, under the screens' canvas:
//   UIWin          (inactive) title, WinCoinReward, WinXReward, buttons WinReward, WinNext, WinRetry,
//                  Share (round, at the end of the last row)
//   UILose         (inactive) title, LoseMoves, buttons LoseReward, LoseRetry
//   PopupErrorAds  (active) its panel PopupErrorAdsPanel inactive
// The buttons leave the middle of the screen to the medium rectangle and the bottom to the banner.
class GameObject;
class Scene;

GameObject& BuildWinScreen(Scene& scene, GameObject& canvas);
GameObject& BuildLoseScreen(Scene& scene, GameObject& canvas);
GameObject& BuildPopupAdsError(Scene& scene, GameObject& canvas);
