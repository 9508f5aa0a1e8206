#include "app/ScreenWidgets.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "ui/SafeAreaCanvas.h"

namespace {
const glm::vec2 REFERENCE_RESOLUTION{1080.0f, 1920.0f};
}  // namespace

ScreenWidgets::Screen ScreenWidgets::MakeScreen(Scene& scene, const std::string& name, int sortingOrder,
                                                const glm::vec4& background, Transform* parent) {
    GameObject& root = scene.CreateObject(name, parent);
    root.AddComponent<Canvas>()->sortingOrder = sortingOrder;
    CanvasScaler* scaler = root.AddComponent<CanvasScaler>();
    scaler->referenceResolution = REFERENCE_RESOLUTION;
    scaler->matchWidthOrHeight = 1.0f;
    // The reference turns with the screen, so the canvas is at least 1080 x 1920 units held
    // upright and 1920 x 1080 held sideways, in the units the ad views use; the screen's
    // shape layout moves its widgets for the sideways canvas.
    scaler->fitTurnedReference = true;
    ShapeLayout* shape = root.AddComponent<ShapeLayout>();

    GameObject& slide = Stretched(scene, root.transform(), name + "Rect");
    if (background.a > 0.0f) Fill(Stretched(scene, slide.transform(), "Background"), background, ImageShape::Rect, 0.0f, true);
    GameObject& content = Stretched(scene, slide.transform(), "SafeArea");
    content.AddComponent<SafeAreaCanvas>();
    // Last on the canvas, so over everything on it; it does not slide.
    GameObject& guard = Stretched(scene, root.transform(), name + "SlideGuard");
    Fill(guard, glm::vec4(0.0f), ImageShape::Rect, 0.0f, true);
    guard.SetActive(false);
    return {&root, slide.GetComponent<RectTransform>(), &content.transform(), shape, &guard};
}

GameObject& ScreenWidgets::Widget(Scene& scene, Transform& parent, const std::string& name, const Place& place) {
    GameObject& widget = scene.CreateObject(name, &parent);
    RectTransform* rect = widget.AddComponent<RectTransform>();
    place.ApplyTo(*rect);
    return widget;
}

GameObject& ScreenWidgets::Stretched(Scene& scene, Transform& parent, const std::string& name) {
    GameObject& widget = scene.CreateObject(name, &parent);
    widget.AddComponent<RectTransform>()->Stretch();
    return widget;
}

Image& ScreenWidgets::Fill(GameObject& widget, const glm::vec4& color, ImageShape shape, float cornerRadius, bool catchesTouches) {
    Image* image = widget.AddComponent<Image>();
    image->color = color;
    image->shape = shape;
    image->cornerRadius = cornerRadius;
    image->raycastTarget = catchesTouches;
    return *image;
}

Text& ScreenWidgets::Label(Scene& scene, Transform& parent, const std::string& name, const std::string& text, float fontSize,
                           const glm::vec4& color, const Place& place, TextAlignment alignment) {
    Text* label = Widget(scene, parent, name, place).AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    return *label;
}

Button& ScreenWidgets::MakeButton(Scene& scene, Transform& parent, const std::string& name, const Place& place,
                                  const glm::vec4& color, ImageShape shape, float cornerRadius, const std::string& caption,
                                  float fontSize, std::function<void()> onClick) {
    GameObject& widget = Widget(scene, parent, name, place);
    Fill(widget, color, shape, cornerRadius, true);
    Button* button = widget.AddComponent<Button>();
    if (onClick) button->onClick.Add(std::move(onClick));
    if (!caption.empty()) {
        Text* text = Stretched(scene, widget.transform(), "Caption").AddComponent<Text>();
        text->text = caption;
        text->fontSize = fontSize;
        text->color = UiColors::TEXT;
    }
    return *button;
}
