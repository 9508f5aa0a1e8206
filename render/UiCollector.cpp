/*
 * Rebuilds the list of draw items from the scene's widgets on every call. Collect has UILayout
 * fill _nodes, then walks them in that order while AddImage and AddText each append at most one
 * item, so a node's text lands on top of its own image. Both drop what would leave no mark, such
 * as a transparent colour or an empty string.
 */
#include "render/UiCollector.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UISelectable.h"

#include <algorithm>

namespace {
// UpperCenter and LowerCenter reach the default here, as MiddleLeft and MiddleRight do in
// Vertical.
UiTextAlign Horizontal(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft: return UiTextAlign::Left;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight: return UiTextAlign::Right;
        default: return UiTextAlign::Center;
    }
}

UiTextVerticalAlign Vertical(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight: return UiTextVerticalAlign::Top;
        case TextAlignment::LowerLeft:
        case TextAlignment::LowerCenter:
        case TextAlignment::LowerRight: return UiTextVerticalAlign::Bottom;
        default: return UiTextVerticalAlign::Middle;
    }
}

// One canvas unit in pixels along the smaller axis, for lengths that are not along one axis.
float UnitScale(const UINode& node) { return std::min(node.scale.x, node.scale.y); }
}  // namespace

void UiCollector::Collect(const Scene& scene, const glm::vec2& screenSize) {
    _items.clear();
    UILayout::Collect(scene, screenSize, _nodes);
    for (const UINode& node : _nodes) {
        if (node.alpha <= 0.0f) continue;
        AddImage(node);
        AddText(node);
    }
}

void UiCollector::AddImage(const UINode& node) {
    const Image* image = node.image;
    if (!image || !image->enabled() || image->color.a <= 0.0f || image->fillAmount <= 0.0f) return;
    UiDrawItem item;
    switch (image->shape) {
        case ImageShape::Circle: item.shape = UiShape::Ellipse; break;
        case ImageShape::Star: item.shape = UiShape::Star; break;
        case ImageShape::Rect:
        case ImageShape::RoundedRect: item.shape = UiShape::RoundedRect; break;
    }
    item.position = node.rect.min;
    item.size = node.rect.size();
    // The item itself narrows while its left edge stays put: a 200 pixel wide rect at fillAmount
    // 0.25 becomes 50 wide, and 1.5 is capped at the full 200.
    item.size.x *= std::min(image->fillAmount, 1.0f);  // filled from the left
    if (item.size.x <= 0.0f || item.size.y <= 0.0f) return;
    item.color = image->color;
    // At a node scale of (2, 3) a radius of 10 becomes 20 pixels, from the smaller axis. Other
    // shapes get 0 whatever radius the image carries.
    item.cornerRadius = image->shape == ImageShape::RoundedRect ? image->cornerRadius * UnitScale(node) : 0.0f;
    item.outlineWidth = image->outlineWidth * UnitScale(node);
    item.alpha = node.alpha;
    item.pressed = node.selectable && node.selectable->pressed();
    _items.push_back(std::move(item));
}

void UiCollector::AddText(const UINode& node) {
    const Text* text = node.text;
    if (!text || !text->enabled() || text->text.empty() || text->color.a <= 0.0f) return;
    UiDrawItem item;
    item.shape = UiShape::Text;
    item.position = node.rect.min;
    item.size = node.rect.size();
    item.text = text->text;
    // Text follows the vertical scale alone, unlike radii and outlines: at a scale of (2, 3) a
    // size of 20 becomes 60 pixels.
    item.fontSize = text->fontSize * node.scale.y;
    item.color = text->color;
    item.align = Horizontal(text->alignment);
    item.verticalAlign = Vertical(text->alignment);
    item.alpha = node.alpha;
    _items.push_back(std::move(item));
}
