#pragma once
// The rating popup: a row of stars. A star lights the stars up to it, stores "Rated" (so the
// game never asks again), opens the store listing for four or five stars and closes the popup
// half a second later. Only the first star of a showing counts, so the listing opens once.
//
// Opened by the rating prompt through the navigation (which hides the pillar); onHidden tells
// the navigation it has closed.
#include "engine/scene/GameObject.h"
#include "ui/BaseUI.h"

#include <functional>
#include <string>
#include <vector>

class RatingPopup : public BaseUI {
public:
    static constexpr const char* KEY_RATED = "Rated";
    static constexpr int STARS_TO_STORE = 4;  // this many stars or more open the store listing
    static constexpr float HIDE_DELAY_SECONDS = 0.5f;

    std::vector<Ref<GameObject>> stars;  // the lit star images, first star first
    std::string storeUrl;                // the store listing (a build setting)
    std::function<void()> onHidden;

    // True once a rating has been stored in the key-value store of this scene.
    static bool IsRated(const Scene& scene);

    void OnShow() override;
    // _id: 1 to the number of stars.
    void OnClickStar(int _id);
    void HidePopup();

private:
    bool _starChosen = false;
};
