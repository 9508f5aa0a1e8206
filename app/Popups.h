#pragma once
// The widget trees of the reward and rating popups, under the screens' canvas, all inactive:
//   PopupRankUp   title, badge, RankUpRank ("You reached rank N"), button RankUpClose (shown
//                 after a second)
//   PopupGoldBox  title, gold box, GoldBoxCoins, buttons GoldBoxReward (video, 50), GoldBoxClose (25)
//   PopupRating   title, RatingStar1 .. RatingStar5 (each with its lit star RatingStarNLit),
//                 button RatingClose
// The reward popups keep the middle of the screen for the medium rectangle and the bottom for
// the banner; the rating popup comes with neither and sits in the middle.
#include <string>

class GameObject;
class Scene;

GameObject& BuildPopupRankUp(Scene& scene, GameObject& canvas);
GameObject& BuildPopupGoldBox(Scene& scene, GameObject& canvas);
GameObject& BuildPopupRating(Scene& scene, GameObject& canvas, const std::string& storeUrl);
