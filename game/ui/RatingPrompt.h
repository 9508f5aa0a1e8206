#pragma once
// When the game asks for a rating: once a run, when the level after a won level of
// FIRST_LEVEL or later is ready to play (the player has just done well and is not in the middle
// of anything) and shows no tutorial hint (then the level after it), and never again once a
// rating is stored.
#include "engine/scene/Component.h"
#include "ui/PillarGameLink.h"

#include <functional>

class RatingPrompt final : public Component {
public:
    static constexpr int FIRST_LEVEL = 10;

    std::function<void()> showRate;  // opens the rating popup (the navigation's)

    void Start() override;
    void OnDestroy() override;

private:
    void OnWin();
    void OnLoadedLevel(int level);

    PillarGameLink _game;
    bool _pending = false;
    bool _shown = false;
};
