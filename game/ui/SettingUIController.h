#pragma once
// The settings screen: a sound switch, a vibration switch and a close button.
//
// Both choices are kept in the key-value store, apart from the player profile, as ints:
// "Sound" (1 on, 0 muted) and "Vibration" (1 allowed, 0 off), both 1 when absent. Each toggle
// shows the negative state: on means sound muted, or vibration off. Sound is muted through the
// sound player's master volume; vibration is published as CanVibrate.
//
// When it starts (Awake: the first time its object is active) it restores both toggles from the
// store, without running their handlers, and sets the master volume and CanVibrate. The scene
// lays the screen out active with hideWhenStarted, so it starts with the scene (a stored mute
// holds from launch) and hides again at once, before it is ever shown. Opening it (the
// navigation's OnClickSetting activates it) slides it in and shows the banner.
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "ui/BaseUI.h"

class SettingUIController final : public BaseUI {
public:
    static constexpr const char* SOUND_KEY = "Sound";
    static constexpr const char* VIBRATION_KEY = "Vibration";

    // Vibration allowed: false until the component starts, then the stored choice.
    static inline bool CanVibrate = false;

    Ref<Toggle> toggleSound;
    Ref<Toggle> toggleVibration;
    bool hideWhenStarted = false;

    // Bound to the toggles' value-changed notification; val is the toggle's new on-state.
    void OnSoundToggleClick(bool val);
    void OnVibrationToggleClick(bool val);
    void OnCloseClick();

    // The default slide-in, then the banner.
    void OnShow() override;

    void Awake() override;
    void OnDestroy() override;

private:
    void Store(const char* key, int value);
    void SetMasterVolume(float volume);
};
