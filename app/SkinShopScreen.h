#pragma once
// The skin shop's widget tree (inactive until the main menu's Skins opens it):
//   SkinShop  ShopBack, title, coin label ShopCoins, tab buttons ShopTabBox and ShopTabTrail,
//             the tabs ShopBoxes (items SkinItem0 ..) and ShopTrails (items TrailItem0 ..),
//             buttons ShopUnlockRandom (600 coins) and ShopReward (video, 200 coins)
// Each item shows its look's colours when unlocked, a question mark when locked, and a frame
// when chosen. The buttons sit above the banner.
class GameObject;
class Scene;
class UIController;

GameObject& BuildSkinShop(Scene& scene, UIController& navigation);
