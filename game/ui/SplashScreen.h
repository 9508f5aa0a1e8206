#pragma once
// The splash shown while the game starts. The profile manager's start-up routine fills its
// loading bar step by step and finally hides it by deactivating its object.
// One live instance: a second splash destroys its own object when it wakes.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"

class SplashScreen : public Component {
public:
    // The live splash, or null.
    static SplashScreen* Instance() { return _instance; }

    // The loading bar; the scene sets it up with its starting value.
    Ref<Slider> sliderLoading;

    // Moves the loading bar on by `amount`.
    void AdvanceLoading(float amount);

    void Awake() override;
    void OnDestroy() override;
    ~SplashScreen() override;

private:
    inline static SplashScreen* _instance = nullptr;
};
