#pragma once
// The hint: pressed, the in-level display's HintButton shows the player one box that can leave
// now. When such a box shows its free way from the current view, the tutorial's finger taps it
// and it carries the tutorial's highlight (the same widgets, one at a time); when none does, the
// finger drags the way that turns the pillar a quarter turn towards the nearest view where one
// does, and once the pillar has turned there the hint goes on to that box without a new charge.
// (What shows from a view is PillarSight's answer, with the game's own camera.)
//
// A hint shown stays until its box leaves, the pillar turns so that its way no longer shows, or
// a tap on any other box; a level's start or end ends it too. Pressing again while it shows
// costs nothing. The price (GameManager::NextHintPayment): the first hints free, then coins,
// with too few coins a rewarded video; the button says which, and while a video is the price
// and none is ready it is grey (still pressable: the ad-error popup says why). The charge and
// the record of the hint are one save; showing it saves nothing.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/PillarSight.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

class BoxItem;
class PillarLevel;
class Tutorial;

class HintGuide final : public Component {
public:
    // A turn smaller than this (degrees) is no turn: the hint stands.
    static constexpr float TURN_DEGREES = 1.0f;

    Ref<Button> button;
    Ref<Image> face;
    Ref<Text> price;
    glm::vec4 liveColor{1.0f};

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Press();
    // The cell of the box the hint shows, or -1.
    int cell() const { return _cell; }
    // The finger's drag while the hint shows a turn (pixels, x right, y down), else nothing.
    std::optional<glm::vec2> drag() const;

private:
    struct Target {
        int cell = -1;
        std::optional<QuarterTurn> turn;
        bool found() const { return cell >= 0 || turn.has_value(); }
    };
    Target Find() const;
    void Show(const Target& target);
    void Hide();
    void PlaceFinger();
    void ShowPrice();
    BoxItem* BoxIn(int cell) const;
    // Pixels of a one-finger drag that turn the pillar a quarter turn.
    float QuarterDragPixels() const;
    Tutorial* Guide() const;

    int _cell = -1;
    std::optional<QuarterTurn> _turn;
    int _moves = 0;  // the moves when the hint was shown: a tap ends it
    glm::quat _seenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _turning = false;
    Ref<GameObject> _highlight;
};
