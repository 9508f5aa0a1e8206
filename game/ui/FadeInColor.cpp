/*
 * Starts a delayed alpha tween on enabling and locks the object's button until that tween starts.
 * The tween is registered under the image, which is the key OnDisable uses to kill it.
 */
#include "ui/FadeInColor.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"

void FadeInColor::OnEnable() {
    Button* button = gameObject().GetComponent<Button>();
    if (button) button->interactable = false;
    Image* target = image.get();
    if (!target) {
        // With no image there is no tween to unlock the button later, so it is unlocked here.
        if (button) button->interactable = true;
        return;
    }
    target->color.a = 0.0f;
    // The tween's callbacks hold Refs and test them, as image or button may be gone when they run.
    const Ref<Image> faded = target;
    const Ref<Button> pressable = button;
    Tweens(*this)
        .To([faded] { return faded ? faded->color.a : 1.0f; },
            [faded](float alpha) {
                if (faded) faded->color.a = alpha;
            },
            1.0f, duration, target)
        .SetDelay(delay)
        .SetLink(target->gameObject())
        .SetDecor()
        .OnStart([pressable] {
            if (pressable) pressable->interactable = true;
        });
}

void FadeInColor::OnDisable() {
    if (Image* target = image.get()) Tweens(*this).Kill(target);
}
