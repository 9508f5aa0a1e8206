#include "app/TutorialLayout.h"

#include "app/SceneTemplates.h"
#include "app/ScreenWidgets.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"
#include "sdk/IAdMediation.h"
#include "ui/ShapeLayout.h"
#include "ui/Tutorial.h"
#include "ui/TutorialFinger.h"

#include <array>

namespace {
const glm::vec4 SKIN{1.0f, 0.91f, 0.80f, 1.0f};
const glm::vec4 SKIN_PRESSED{0.96f, 0.84f, 0.72f, 1.0f};
const glm::vec4 INK{0.10f, 0.12f, 0.18f, 1.0f};
const glm::vec4 HINT_PANEL{0.07f, 0.09f, 0.14f, 0.72f};
constexpr float OUTLINE = 6.0f;
constexpr float HINT_AIR = 24.0f;  // canvas units between a hint and the banner's place under it
// The hand's picture: 180 x 240 canvas units, its fingertip near the upper-left corner.
constexpr glm::vec2 HAND_SIZE{180.0f, 240.0f};
constexpr glm::vec2 FINGERTIP_PIVOT{0.22f, 0.97f};

struct HandPart {
    const char* name;
    glm::vec2 centre;  // from the picture's upper-left corner, y down
    glm::vec2 size;
    float radius;
};
// A pointing hand: the index finger up, three fingers folded beside it, the thumb on the left,
// the palm under them and a cuff at the wrist.
constexpr std::array<HandPart, 7> HAND{{
    {"Index", {40.0f, 62.0f}, {48.0f, 124.0f}, 24.0f},
    {"Middle", {84.0f, 118.0f}, {42.0f, 64.0f}, 21.0f},
    {"Ring", {122.0f, 124.0f}, {40.0f, 58.0f}, 20.0f},
    {"Little", {156.0f, 134.0f}, {34.0f, 48.0f}, 17.0f},
    {"Thumb", {16.0f, 158.0f}, {42.0f, 78.0f}, 21.0f},
    {"Palm", {88.0f, 170.0f}, {150.0f, 112.0f}, 42.0f},
    {"Cuff", {92.0f, 226.0f}, {118.0f, 26.0f}, 10.0f},
}};

// One image of the finger: the hand drawn in ink a little larger, then in the skin colour over
// it, so it stands out on white boxes and on the dark background alike. Pressed, the hand is a
// little smaller and darker, with a ring round the fingertip.
void BuildHand(Scene& scene, Transform& finger, const char* name, bool pressed, TutorialFinger::FingerImage& image) {
    GameObject& root = ScreenWidgets::Widget(scene, finger, name, {{0.5f, 0.5f}, {0.0f, 0.0f}, HAND_SIZE, FINGERTIP_PIVOT});
    CanvasGroup* group = root.AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    image.group = group;
    const float scale = pressed ? 0.92f : 1.0f;
    const glm::vec2 tip = HAND_SIZE * glm::vec2(FINGERTIP_PIVOT.x, 1.0f - FINGERTIP_PIVOT.y);
    const auto place = [&](const HandPart& part, float grow) {
        const glm::vec2 centre = tip + (part.centre - tip) * scale;
        return Place{{0.0f, 1.0f}, {centre.x, -centre.y}, part.size * scale + glm::vec2(grow), {0.5f, 0.5f}};
    };
    if (pressed) {
        ScreenWidgets::Fill(ScreenWidgets::Widget(scene, root.transform(), "Ripple",
                                                  {{0.0f, 1.0f}, {tip.x, -tip.y}, {110.0f, 110.0f}}),
                            glm::vec4(1.0f, 1.0f, 1.0f, 0.85f), ImageShape::Circle)
            .outlineWidth = 8.0f;
    }
    for (const HandPart& part : HAND) {
        ScreenWidgets::Fill(ScreenWidgets::Widget(scene, root.transform(), std::string(part.name) + "Ink",
                                                  place(part, 2.0f * OUTLINE)),
                            INK, ImageShape::RoundedRect, part.radius + OUTLINE);
    }
    for (const HandPart& part : HAND) {
        const glm::vec4 colour = part.name == std::string("Cuff") ? UiColors::ACCENT : pressed ? SKIN_PRESSED : SKIN;
        ScreenWidgets::Fill(ScreenWidgets::Widget(scene, root.transform(), part.name, place(part, 0.0f)), colour,
                            ImageShape::RoundedRect, part.radius);
    }
}

void BuildFinger(GameObject& root) {
    Scene& scene = root.scene();
    root.AddComponent<RectTransform>()->sizeDelta = glm::vec2(0.0f);
    TutorialFinger* finger = root.AddComponent<TutorialFinger>();
    BuildHand(scene, root.transform(), "FingerUp", false, finger->FingerUp);
    BuildHand(scene, root.transform(), "FingerDown", true, finger->FingerDown);
}

// A glowing shell a little larger than the box, seen through around it.
void BuildHighlight(GameObject& root) {
    Material glow;
    glow.color = {1.0f, 0.86f, 0.30f, 0.42f};
    glow.emission = {0.95f, 0.75f, 0.20f};
    glow.transparent = true;
    glow.smoothness = 0.2f;
    root.AddComponent<MeshRenderer>(MeshKind::Cube, glow);
    root.transform().SetLocalScale(glm::vec3(1.22f));
}

// A hint panel low over the play area: for turning, a caption between arrows pointing out to
// both sides over a shallow curve of dots, the finger's way; for zooming, a caption over two
// fingertips that move apart along a diagonal, each trailing dots towards an arrow.
GameObject& HintPanel(Scene& scene, Transform& parent, const char* name, const char* caption, bool pinch) {
    const float height = pinch ? 250.0f : 170.0f;
    GameObject& panel = ScreenWidgets::Widget(scene, parent, name, {{0.5f, 0.0f}, {0.0f, 440.0f}, {780.0f, height}});
    ScreenWidgets::Fill(panel, HINT_PANEL, ImageShape::RoundedRect, 85.0f);
    ScreenWidgets::Label(scene, panel.transform(), "Caption", caption, 46.0f, UiColors::TEXT,
                         {{0.5f, 0.5f}, {0.0f, pinch ? 85.0f : 34.0f}, {560.0f, 60.0f}});
    const auto dot = [&](const char* dotName, glm::vec2 at, float size, const glm::vec4& colour) {
        ScreenWidgets::Fill(ScreenWidgets::Widget(scene, panel.transform(), dotName, {{0.5f, 0.5f}, at, {size, size}}), colour,
                            ImageShape::Circle);
    };
    if (pinch) {
        const glm::vec2 centre{0.0f, -35.0f};
        const glm::vec2 apart{0.7071f, 0.7071f};  // the fingers part along this diagonal
        for (const float side : {-1.0f, 1.0f}) {
            const glm::vec2 way = apart * side;
            dot("Fingertip", centre + way * 20.0f, 40.0f, UiColors::TEXT);
            dot("Dot", centre + way * 46.0f, 16.0f, UiColors::TEXT_MUTED);
            dot("Dot", centre + way * 66.0f, 12.0f, UiColors::TEXT_MUTED);
            ScreenWidgets::Label(scene, panel.transform(), side > 0.0f ? "ApartArrowUp" : "ApartArrowDown",
                                 side > 0.0f ? "\u2197" : "\u2199", 56.0f, UiColors::ACCENT_LIGHT,
                                 {{0.5f, 0.5f}, centre + way * 92.0f, {70.0f, 70.0f}});
        }
    } else {
        ScreenWidgets::Label(scene, panel.transform(), "LeftArrow", "\u2190", 84.0f, UiColors::ACCENT_LIGHT,
                             {{0.0f, 0.5f}, {80.0f, 0.0f}, {100.0f, 110.0f}});
        ScreenWidgets::Label(scene, panel.transform(), "RightArrow", "\u2192", 84.0f, UiColors::ACCENT_LIGHT,
                             {{1.0f, 0.5f}, {-80.0f, 0.0f}, {100.0f, 110.0f}});
        for (int i = -3; i <= 3; ++i) {
            const float x = static_cast<float>(i) * 62.0f;
            dot("Dot", {x, -50.0f + 3.6f * static_cast<float>(i * i)}, 18.0f, UiColors::TEXT_MUTED);
        }
    }
    panel.SetActive(false);
    return panel;
}
}  // namespace

void BuildTutorial(Scene& scene) {
    SceneTemplates* kept = scene.GetService<SceneTemplates>();
    if (!kept) kept = &scene.AddService<SceneTemplates>();
    kept->finger = Template{"TutorialFinger", BuildFinger};
    kept->highlight = Template{"CubeHighlight", BuildHighlight};

    Tutorial& tutorial = *scene.CreateObject("Tutorial").AddComponent<Tutorial>();
    tutorial.TutorialFingerTemplate = &kept->finger;
    tutorial.CubeHightlight = &kept->highlight;
    GameObject* display = scene.Find("InLevelDisplayRect", true);
    Transform* content = display ? display->transform().Find("SafeArea") : nullptr;
    if (!content) return;  // a scene without the in-level display shows no hints
    GameObject& panel = ScreenWidgets::Stretched(scene, *content, "TutorialPanel");
    tutorial.ContainerPanel = &panel.transform();
    GameObject& rotate = HintPanel(scene, panel.transform(), "RotateHint", "SWIPE TO TURN", false);
    tutorial.RotateCurve = rotate.GetComponent<Image>();
    tutorial.zoom = &HintPanel(scene, panel.transform(), "ZoomHint", "PINCH TO ZOOM", true);
    // Sideways the rank bar is at the top: the hints sit low, just over the banner's place. The
    // camera keeps the pillar clear of them on every shape (Tutorial::HintPlaces).
    const Canvas* canvas = UILayout::RootCanvas(panel);
    if (ShapeLayout* shape = canvas ? canvas->gameObject().GetComponent<ShapeLayout>() : nullptr) {
        for (GameObject* hint : {&rotate, tutorial.zoom.get()}) {
            RectTransform& rect = *hint->GetComponent<RectTransform>();
            shape->Landscape(rect,
                             {{0.5f, 0.0f}, {0.0f, AdViewSize::BANNER_HEIGHT + HINT_AIR + 0.5f * rect.sizeDelta.y}, rect.sizeDelta});
        }
    }
}
