#pragma once
// Lays a level-end screen out around its ads, for the screen's shape. The medium rectangle sits
// in the middle of the screen (where the mediation centres it) with the bottom banner under
// everything, so the screen keeps three slots: on a tall screen the titles above the rectangle
// and the buttons between it and the banner; on a screen too short for that (landscape, tablets)
// the titles to the left of the rectangle and the buttons to its right. Nothing it places ever
// lies under either ad, whatever the screen's shape. Positions are canvas units of the screen's
// canvas, which the ad views share.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ShapeLayout.h"

#include <glm/glm.hpp>

#include <vector>

class LevelEndLayout : public Component {
public:
    static constexpr float MARGIN = 24.0f;        // from an ad and from the screen's edges
    static constexpr float TOP_MARGIN = 72.0f;    // under a phone's status bar
    static constexpr float BUTTON_GAP = 20.0f;
    static constexpr float BUTTON_HEIGHT = 120.0f;
    static constexpr float MIN_BUTTON_HEIGHT = 88.0f;
    static constexpr float BUTTON_WIDTH = 640.0f;
    static constexpr float LINE_HEIGHT = 1.6f;    // a label's height for its font size

    // Titles top to bottom, then buttons top to bottom, as the scene builds them. A figure (a
    // badge, an icon) stacks with the titles at its own height.
    void AddLabel(Text& label);
    void AddFigure(RectTransform& figure);
    void AddButton(RectTransform& button);

    // A popup that is already laid out for tall screens keeps its own places there and takes
    // the side-by-side form only where the tall one does not fit.
    bool keepTallPlaces = false;

    // Places every widget for a canvas of this size (units); true when the side-by-side form
    // was taken.
    bool Apply(glm::vec2 canvasSize);

    void OnEnable() override;
    void LateUpdate() override;

private:
    struct LabelSlot {
        Ref<Text> text;
        Ref<RectTransform> rect;
        float fontSize = 0.0f;       // a label's; 0 for a figure
        WidgetPlace place;           // as built
        float Natural() const { return fontSize > 0.0f ? fontSize * LINE_HEIGHT : place.size.y * 1.15f; }
    };
    void RestoreTallPlaces();
    glm::vec2 CanvasSize() const;
    void StackLabels(float centreX, float width, float bottom, float top, bool centred);
    void StackButtons(float centreX, float width, float bottom, float top, float height, bool centred);

    std::vector<LabelSlot> _labels;
    struct ButtonSlot {
        Ref<RectTransform> rect;
        Ref<Text> caption;
        float fontSize = 0.0f;
        WidgetPlace place;
    };
    std::vector<ButtonSlot> _buttons;
    glm::vec2 _appliedSize{-1.0f};
};
