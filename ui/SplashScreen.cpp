/*
 * Keeps a single splash screen: a later one destroys its own object, and only the registered one
 * clears _instance when it goes.
 */
#include "ui/SplashScreen.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

void SplashScreen::Awake() {
    if (_instance && _instance != this) {
        scene().Destroy(gameObject());
        return;
    }
    _instance = this;
}

void SplashScreen::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

SplashScreen::~SplashScreen() {
    if (_instance == this) _instance = nullptr;
}
