#pragma once
// Gives a screen's widgets a second place for landscape canvases. Each widget keeps the place it
// was built with for portrait (and square) screens and takes its landscape place once the
// canvas is wider than it is tall; a grid can take another number of columns there. The screen
// is laid out when it shows and again whenever its canvas changes size (a phone turned, a window
// resized). Positions are canvas units of the screen's canvas.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>

#include <vector>

// Where a widget sits in its parent: the anchor point (0,0 lower left .. 1,1 upper right), the
// pivot's offset from it, the size, the pivot within the widget and the widget's scale (its
// children scale with it, about the pivot).
struct WidgetPlace {
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
    glm::vec2 pivot{0.5f};
    float scale = 1.0f;

    // The place of a widget as it stands (its anchors taken as one point, their lower left).
    static WidgetPlace Of(const RectTransform& rect);
    void ApplyTo(RectTransform& rect) const;
};

class ShapeLayout final : public Component {
public:
    static bool IsLandscape(glm::vec2 canvasSize) { return canvasSize.x > canvasSize.y; }

    // The widget stays where it is on portrait canvases and goes here on landscape ones.
    void Landscape(RectTransform& rect, const WidgetPlace& place);
    // The grid keeps its columns on portrait canvases and takes these on landscape ones.
    void LandscapeColumns(GridLayout& grid, int columns);
    // The label keeps its alignment on portrait canvases and takes this one on landscape ones.
    void LandscapeAlignment(Text& label, TextAlignment alignment);

    // Lays the widgets out for a canvas of this size (units).
    void Apply(glm::vec2 canvasSize);
    bool landscape() const { return _landscape == 1; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    glm::vec2 CanvasSize() const;
    struct Entry {
        Ref<RectTransform> rect;
        WidgetPlace portrait;
        WidgetPlace landscape;
    };
    struct GridEntry {
        Ref<GridLayout> grid;
        int portrait = 1;
        int landscape = 1;
    };
    struct TextEntry {
        Ref<Text> text;
        TextAlignment portrait;
        TextAlignment landscape;
    };
    std::vector<Entry> _entries;
    std::vector<GridEntry> _grids;
    std::vector<TextEntry> _texts;
    int _landscape = -1;  // not laid out yet
    glm::vec2 _appliedSize{-1.0f};
};
