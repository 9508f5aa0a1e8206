/*
 * Keeps three things in step for each setting: the toggle, its live effect and the stored int.
 * Awake goes from the store to the toggles and effects; the click handlers go from the toggle to
 * the effect and then the store. The toggles are inverted against the stored values, so each
 * crossing between them flips the meaning.
 */
#include "ui/SettingUIController.h"

#include "ads/AdManager.h"
#include "engine/audio/SoundService.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "progression/GameEvents.h"

void SettingUIController::Awake() {
    const KeyValueStore* store = scene().GetService<KeyValueStore>();
    // A missing store gives the same default as a missing key: on.
    const int sound = store ? store->GetInt(SOUND_KEY, 1) : 1;
    const int vibration = store ? store->GetInt(VIBRATION_KEY, 1) : 1;
    // Set without notifying, since the handler would write the value straight back and raise the
    // button event. Only 0 counts as off; another value reads as on.
    if (toggleSound) toggleSound->SetIsOnWithoutNotify(sound == 0);
    if (toggleVibration) toggleVibration->SetIsOnWithoutNotify(vibration == 0);
    SetMasterVolume(sound == 0 ? 0.0f : 1.0f);
    CanVibrate = vibration != 0;
    // Before its activation goes on to OnEnable, which would show it.
    if (hideWhenStarted) gameObject().SetActive(false);
}

void SettingUIController::OnDestroy() {
    // The game that read the setting is over; a new one reads it again when it starts.
    CanVibrate = false;
}

void SettingUIController::OnShow() {
    BaseUI::OnShow();
    if (AdManager* ads = AdManager::Instance()) ads->ShowBanner();
}

void SettingUIController::OnSoundToggleClick(bool val) {
    // val true means muted: volume 0 and a stored 0.
    SetMasterVolume(val ? 0.0f : 1.0f);
    Store(SOUND_KEY, val ? 0 : 1);
    GameEvents::UIButtonPressed.Raise();
}

void SettingUIController::OnVibrationToggleClick(bool val) {
    CanVibrate = !val;
    Store(VIBRATION_KEY, val ? 0 : 1);
    GameEvents::UIButtonPressed.Raise();
}

void SettingUIController::OnCloseClick() {
    OnHide();
    GameEvents::UIButtonPressed.Raise();
}

// The handlers apply the choice before calling this, so a missing store or a failed save costs
// only the memory of it, not its effect in this run.
void SettingUIController::Store(const char* key, int value) {
    KeyValueStore* store = scene().GetService<KeyValueStore>();
    if (!store) {
        Logs::Warn("Settings: no key-value store;", key, "is not kept");
        return;
    }
    store->SetInt(key, value);
    if (!store->Save()) Logs::Warn("Settings:", key, "may not have reached the disk");
}

void SettingUIController::SetMasterVolume(float volume) {
    if (SoundService* sound = scene().GetService<SoundService>()) sound->SetMasterVolume(volume);
}
