#include "app/SettingsScreen.h"

#include "app/ScreenWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/SettingUIController.h"
#include "ui/ToggleSwitch.h"

#include <functional>

namespace {
constexpr int SETTINGS_ORDER = 30;  // over the main menu it is opened from
const glm::vec4 DIM(0.0f, 0.0f, 0.0f, 0.72f);
const glm::vec4 SWITCH_OFF_TRACK(0.36f, 0.39f, 0.47f, 1.0f);

// A row: its caption on the left and a switch on the right. The switch's toggle is on for the
// negative state (muted, no vibration), so on shows a grey track with the knob left and "OFF",
// off a green track with the knob right and "ON".
Toggle& SwitchRow(Scene& scene, Transform& panel, const std::string& name, const std::string& caption, float y,
                  std::function<void(bool)> onChange) {
    ScreenWidgets::Label(scene, panel, name + "Caption", caption, 64.0f, UiColors::TEXT,
                         {{0.5f, 0.5f}, {-130.0f, y}, {440.0f, 110.0f}}, TextAlignment::MiddleLeft);
    GameObject& object = ScreenWidgets::Widget(scene, panel, name, {{0.5f, 0.5f}, {240.0f, y}, {240.0f, 132.0f}});
    Image& track = ScreenWidgets::Fill(object, UiColors::PLAY, ImageShape::RoundedRect, 60.0f, true);
    Toggle& toggle = *object.AddComponent<Toggle>();
    toggle.onValueChanged.Add(std::move(onChange));

    Text& word = ScreenWidgets::Label(scene, object.transform(), "Word", "", 40.0f, UiColors::TEXT,
                                      {{0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 80.0f}});
    GameObject& knob = ScreenWidgets::Widget(scene, object.transform(), "Knob", {{0.5f, 0.5f}, {0.0f, 0.0f}, {104.0f, 104.0f}});
    ScreenWidgets::Fill(knob, UiColors::TEXT, ImageShape::Circle);

    ToggleSwitch& look = *object.AddComponent<ToggleSwitch>();
    look.toggle = &toggle;
    look.track = &track;
    look.knob = knob.GetComponent<RectTransform>();
    look.word = &word;
    look.whenOff = {UiColors::PLAY, 60.0f, "ON", -48.0f};
    look.whenOn = {SWITCH_OFF_TRACK, -60.0f, "OFF", 44.0f};
    return toggle;
}
}  // namespace

GameObject& BuildSettingsScreen(Scene& scene) {
    const ScreenWidgets::Screen screen = ScreenWidgets::MakeScreen(scene, "SettingsScreen", SETTINGS_ORDER, DIM);
    SettingUIController& settings = *screen.root->AddComponent<SettingUIController>();
    settings.screenRect = screen.slide;
    settings.slideGuard = screen.slideGuard;
    settings.hideWhenStarted = true;
    const Ref<SettingUIController> target = &settings;

    GameObject& panelObject =
        ScreenWidgets::Widget(scene, *screen.content, "SettingsPanel", {{0.5f, 0.5f}, {0.0f, 40.0f}, {860.0f, 900.0f}});
    ScreenWidgets::Fill(panelObject, UiColors::PANEL, ImageShape::RoundedRect, 64.0f, true);
    // Sideways a little lower and higher up, so it stands clear of the banner.
    screen.shape->Landscape(*panelObject.GetComponent<RectTransform>(), {{0.5f, 0.5f}, {0.0f, 70.0f}, {860.0f, 860.0f}});
    Transform& panel = panelObject.transform();
    ScreenWidgets::Label(scene, panel, "SettingsTitle", "SETTINGS", 96.0f, UiColors::TEXT,
                         {{0.5f, 0.5f}, {0.0f, 320.0f}, {760.0f, 130.0f}});

    settings.toggleSound = &SwitchRow(scene, panel, "SoundToggle", "SOUND", 110.0f, [target](bool on) {
        if (target) target->OnSoundToggleClick(on);
    });
    settings.toggleVibration = &SwitchRow(scene, panel, "VibrationToggle", "VIBRATION", -90.0f, [target](bool on) {
        if (target) target->OnVibrationToggleClick(on);
    });

    settings.backButton = &ScreenWidgets::MakeButton(scene, panel, "SettingsClose",
                                                     {{0.5f, 0.5f}, {0.0f, -310.0f}, {480.0f, 140.0f}}, UiColors::OVER_PILLAR,
                                                     ImageShape::RoundedRect, 70.0f, "CLOSE", 60.0f,
                                                     [target] {
                                                         if (target) target->OnCloseClick();
                                                     })
                               .gameObject();
    return *screen.root;
}
