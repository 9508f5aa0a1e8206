#pragma once
// Lays a level-end screen or a reward popup out around its ads, for the screen's shape and its
// size in points. The medium rectangle sits in the middle of the screen (where the mediation
// centres it) with the bottom banner under everything, so the screen keeps three slots: on a tall
// screen the titles above the rectangle and the buttons between it and the banner; on a screen
// too short for that (landscape) the titles to the left of the rectangle and the buttons to its
// right. While no medium rectangle is loaded the slot closes: titles and buttons meet where it
// would be. Buttons are at least MIN_TARGET_POINTS each way, BUTTON_GAP_POINTS apart and
// CLEARANCE_POINTS from the ads, the safe area and the screen's edges; where a column of them
// does not fit, the last two share a row. A round button set aside (SHARE) ends the last row,
// as wide as the row is high, and the row's buttons make room for it. Titles stay under the
// in-level display's top bar, which shows dimmed behind. Positions are canvas units of the
// screen's canvas.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ShapeLayout.h"

#include <glm/glm.hpp>

#include <vector>

class LevelEndLayout : public Component {
public:
    // What a finger needs, in points (1/160 inch, a CSS pixel on the page).
    static constexpr float MIN_TARGET_POINTS = 44.0f;
    static constexpr float BUTTON_GAP_POINTS = 8.0f;
    static constexpr float CLEARANCE_POINTS = 16.0f;
    // The design's own sizes on the 1080 x 1920 reference, in canvas units; the sizes in points
    // win where they are larger.
    static constexpr float MARGIN = 24.0f;
    static constexpr float BUTTON_GAP = 20.0f;
    static constexpr float BUTTON_HEIGHT = 120.0f;
    static constexpr float BUTTON_WIDTH = 640.0f;
    static constexpr float LINE_HEIGHT = 1.6f;  // a label's height for its font size
    static constexpr float MIN_LABEL_SHRINK = 0.4f;

    // Titles top to bottom, then buttons top to bottom, as the scene builds them. A figure (a
    // badge, an icon) stacks with the titles at its own height.
    void AddLabel(Text& label);
    void AddFigure(RectTransform& figure);
    void AddButton(RectTransform& button);
    // A round button at the right end of the last row; its drawing (the children) is built for
    // its size as built and scales with it.
    void SetAside(RectTransform& button);

    // The form the last Apply chose.
    enum class Form { Tall, TallPaired, Side };
    struct Metrics {
        float unitsPerPoint = 1.0f;
        glm::vec4 safeInsets{0.0f};  // left, bottom, right, top, canvas units
        float topBarBottom = 1e9f;   // units from the canvas's centre; no top bar: far above
        bool mrec = true;            // a medium rectangle is loaded and takes its slot
    };
    // Places every widget for a canvas of this size (units).
    Form Apply(glm::vec2 canvasSize, const Metrics& metrics);
    Form form() const { return _form; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    struct LabelSlot {
        Ref<Text> text;
        Ref<RectTransform> rect;
        float fontSize = 0.0f;  // a label's; 0 for a figure
        WidgetPlace place;      // as built
        float Natural() const { return fontSize > 0.0f ? fontSize * LINE_HEIGHT : place.size.y * 1.15f; }
    };
    struct ButtonSlot {
        Ref<RectTransform> rect;
        Ref<Text> caption;
        float fontSize = 0.0f;
        WidgetPlace place;
    };
    static ButtonSlot SlotOf(RectTransform& button);
    glm::vec2 CanvasSize() const;
    Metrics Measure(glm::vec2 canvasSize) const;
    float NaturalLabels() const;
    float LabelShrinkForWidth(float width) const;
    void StackLabels(float centreX, float width, float bottom, float top, float shrink, bool centred);
    // Rows top to bottom from `top`; with `paired` the last two buttons share a row.
    void StackButtons(float centreX, float width, float top, float height, float gap, bool paired);
    // What the last row gives up to the aside button, for rows of this height.
    float AsideRoom(float height, float gap) const { return _aside.rect ? height + gap : 0.0f; }

    std::vector<LabelSlot> _labels;
    std::vector<ButtonSlot> _buttons;
    ButtonSlot _aside;
    glm::vec2 _appliedSize{-1.0f};
    Metrics _applied;
    Form _form = Form::Tall;
};
