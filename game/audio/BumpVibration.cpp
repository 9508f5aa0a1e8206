/*
 * Vibrates the phone on two bump events, subscribed in Start and removed in OnDestroy because
 * their callbacks capture this.
 */
#include "audio/BumpVibration.h"

#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "progression/GameEvents.h"
#include "ui/SettingUIController.h"

void BumpVibration::Start() {
    GameEvents::InvalidTapButMoveable.Add([this] { Vibrate(); }, this);
    GameEvents::BoxCollide.Add([this] { Vibrate(); }, this);
}

void BumpVibration::OnDestroy() {
    GameEvents::InvalidTapButMoveable.RemoveOwner(this);
    GameEvents::BoxCollide.RemoveOwner(this);
}

void BumpVibration::Vibrate() {
    // Read at each bump, so a changed setting takes effect at the next one.
    if (!SettingUIController::CanVibrate) return;
    if (Application* application = scene().GetService<Application>()) application->Vibrate(VIBRATE_MILLISECONDS);
}
