/*
 * Keeps a portrait and a landscape version of each registered widget, grid and label and switches
 * between them. Registering records the current state as the portrait version, and applies the
 * landscape one at once if that layout is already on. OnEnable and LateUpdate feed the canvas size
 * to Apply, which touches the widgets only when the orientation flips.
 */
#include "ui/ShapeLayout.h"

#include "engine/device/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UILayout.h"

WidgetPlace WidgetPlace::Of(const RectTransform& rect) {
    // Only the x scale is read; ApplyTo writes it to both x and y, so places assume uniform
    // scaling.
    const float scale = rect.gameObject().transform().localScale().x;
    return {rect.anchorMin, rect.anchoredPosition, rect.sizeDelta, rect.pivot, scale};
}

void WidgetPlace::ApplyTo(RectTransform& rect) const {
    // With both anchors on one point, sizeDelta is the widget's whole size.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    rect.pivot = pivot;
    rect.gameObject().transform().SetLocalScale({scale, scale, 1.0f});
}

void ShapeLayout::Landscape(RectTransform& rect, const WidgetPlace& place) {
    // The current place must be read before the new one is applied. For the same reason a widget
    // should be registered once: a second time in landscape would record the landscape place as
    // its portrait one.
    _entries.push_back({&rect, WidgetPlace::Of(rect), place});
    if (_landscape == 1) place.ApplyTo(rect);
}

void ShapeLayout::LandscapeColumns(GridLayout& grid, int columns) {
    _grids.push_back({&grid, grid.columns, columns});
    if (_landscape == 1) grid.columns = columns;
}

void ShapeLayout::LandscapeAlignment(Text& label, TextAlignment alignment) {
    _texts.push_back({&label, label.alignment, alignment});
    if (_landscape == 1) label.alignment = alignment;
}

glm::vec2 ShapeLayout::CanvasSize() const {
    const Screen* screen = scene().GetService<Screen>();
    const glm::vec2 pixels = screen ? screen->size() : glm::vec2(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    return UILayout::RectSize(gameObject(), pixels);
}

void ShapeLayout::Apply(glm::vec2 canvasSize) {
    // Stored before the early return, or LateUpdate would call Apply on every frame after a resize
    // that keeps the orientation.
    _appliedSize = canvasSize;
    const int landscape = IsLandscape(canvasSize) ? 1 : 0;
    // The initial -1 matches neither value, so the first call lays everything out. Later, going
    // from 800 by 600 to 1000 by 600 stops here.
    if (landscape == _landscape) return;
    _landscape = landscape;
    for (const Entry& entry : _entries) {
        if (RectTransform* rect = entry.rect.get()) (landscape ? entry.landscape : entry.portrait).ApplyTo(*rect);
    }
    for (const GridEntry& entry : _grids) {
        if (GridLayout* grid = entry.grid.get()) {
            grid->columns = landscape ? entry.landscape : entry.portrait;
            grid->Arrange();
        }
    }
    for (const TextEntry& entry : _texts) {
        if (Text* text = entry.text.get()) text->alignment = landscape ? entry.landscape : entry.portrait;
    }
}

void ShapeLayout::OnEnable() { Apply(CanvasSize()); }

void ShapeLayout::LateUpdate() {
    const glm::vec2 size = CanvasSize();
    if (size != _appliedSize) Apply(size);
}
