#pragma once
// Small builders for the screens' widget trees, so each screen reads as a list of its parts.
// Sizes and positions are canvas units of the 1080 x 1920 reference screen.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ShapeLayout.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

class Button;
class GameObject;
class RectTransform;
class Scene;
class Transform;

// The game's colours (RGBA, 0..1).
struct UiColors {
    static constexpr glm::vec4 BACKGROUND{0.07f, 0.09f, 0.14f, 1.0f};
    static constexpr glm::vec4 PANEL{0.17f, 0.21f, 0.31f, 1.0f};
    static constexpr glm::vec4 OVER_PILLAR{0.27f, 0.32f, 0.46f, 0.92f};  // buttons and discs over the 3D view
    static constexpr glm::vec4 TRACK{0.08f, 0.10f, 0.16f, 0.85f};
    static constexpr glm::vec4 TEXT{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 TEXT_MUTED{0.64f, 0.69f, 0.80f, 1.0f};
    static constexpr glm::vec4 ACCENT{0.96f, 0.46f, 0.22f, 1.0f};  // the boxes' orange
    static constexpr glm::vec4 ACCENT_DARK{0.78f, 0.33f, 0.15f, 1.0f};
    static constexpr glm::vec4 ACCENT_LIGHT{1.0f, 0.66f, 0.38f, 1.0f};
    static constexpr glm::vec4 PLAY{0.27f, 0.78f, 0.47f, 1.0f};
    static constexpr glm::vec4 GOLD{1.0f, 0.80f, 0.26f, 1.0f};
};

// Where a widget sits in its parent (anchor, offset, size, pivot, scale).
using Place = WidgetPlace;

class ScreenWidgets {
public:
    // A screen: a canvas over the whole screen, scaled so the reference resolution, turned with
    // the screen, fits it (a phone's widgets in either orientation), with the
    // rectangle that slides (the screen's BaseUI moves it) and, inside it, a panel kept in the
    // safe area for the content. A background colour with alpha above 0 fills the whole screen
    // behind the content and keeps touches from the pillar. With a parent the canvas object sits
    // under it (and is active with it). Its shape layout gives widgets their landscape places.
    // Last on the canvas lies a see-through cover, off, that a BaseUI turns on while it slides in.
    struct Screen {
        GameObject* root = nullptr;
        RectTransform* slide = nullptr;
        Transform* content = nullptr;
        ShapeLayout* shape = nullptr;
        GameObject* slideGuard = nullptr;  // over the whole canvas, off: the BaseUI's slide guard
    };
    static Screen MakeScreen(Scene& scene, const std::string& name, int sortingOrder, const glm::vec4& background,
                             Transform* parent = nullptr);

    static GameObject& Widget(Scene& scene, Transform& parent, const std::string& name, const Place& place);
    // A widget covering its parent.
    static GameObject& Stretched(Scene& scene, Transform& parent, const std::string& name);

    static Image& Fill(GameObject& widget, const glm::vec4& color, ImageShape shape = ImageShape::Rect, float cornerRadius = 0.0f,
                       bool catchesTouches = false);
    static Text& Label(Scene& scene, Transform& parent, const std::string& name, const std::string& text, float fontSize,
                       const glm::vec4& color, const Place& place, TextAlignment alignment = TextAlignment::MiddleCenter);
    // A button with its own background and a caption (empty: none).
    static Button& MakeButton(Scene& scene, Transform& parent, const std::string& name, const Place& place,
                              const glm::vec4& color, ImageShape shape, float cornerRadius, const std::string& caption,
                              float fontSize, std::function<void()> onClick);
};
