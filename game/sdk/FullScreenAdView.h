#pragma once
// The simulated full-screen ad as the player sees it: a canvas over everything, with a title, a
// countdown on the real clock and a close control. An interstitial's close control appears
// when the countdown ends; a rewarded ad's is there from the start as "Skip", and closing before
// the end forfeits the reward. The mediation gives each showing its callbacks.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

class FullScreenAdView : public Component {
public:
    struct Showing {
        std::string title;
        float seconds = 5.0f;
        bool rewarded = false;
        bool skippable = false;                      // closable from the start ("Continue")
        std::function<void()> onWatched;             // the countdown reached its end
        std::function<void(bool watched)> onClosed;  // the close control was used
    };

    // Set up by the builder.
    Ref<Text> titleLabel;
    Ref<Text> countdownLabel;
    Ref<Text> closeLabel;
    Ref<GameObject> closeControl;

    // Activates the view and starts the countdown.
    void Begin(Showing showing);
    // The close control: ends the showing when it may be closed.
    void Close();

    bool showing() const { return _running; }
    bool watched() const { return _watched; }

    void Update() override;

private:
    void Refresh();

    Showing _showing;
    float _remaining = 0.0f;
    bool _running = false;
    bool _watched = false;
};
