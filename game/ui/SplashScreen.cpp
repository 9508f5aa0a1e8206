/*
 * Publishes the live splash through a static pointer and moves its loading bar.
 */
#include "ui/SplashScreen.h"

#include "engine/scene/Scene.h"

void SplashScreen::AdvanceLoading(float amount) {
    if (Slider* bar = sliderLoading.get()) bar->SetValue(bar->value() + amount);
}

void SplashScreen::Awake() {
    if (_instance && _instance != this) {
        scene().Destroy(gameObject());
        return;
    }
    _instance = this;
}

void SplashScreen::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the first splash.
    if (_instance == this) _instance = nullptr;
}

SplashScreen::~SplashScreen() {
    // Covers a destruction without OnDestroy, which would leave the pointer dangling.
    if (_instance == this) _instance = nullptr;
}
