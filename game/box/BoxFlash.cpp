/*
 * Lights a box's renderers and dims them again. Flash records each renderer's emission, Update
 * lowers the added light, and OnDisable ends a flash early by restoring the recorded emission.
 */
#include "box/BoxFlash.h"

#include "box/BoxFading.h"
#include "engine/core/SmallList.h"
#include "engine/time/Time.h"

#include <algorithm>

void BoxFlash::Flash() {
    // During a flash the emission already includes the glow, so recording it again would make the
    // glow permanent.
    if (!flashing()) {
        _lit.clear();
        SmallList<MeshRenderer, 2> renderers;
        CollectBoxRenderers(gameObject(), renderers);
        for (MeshRenderer* renderer : renderers) _lit.push_back(Lit{Ref<MeshRenderer>(renderer), renderer->material.emission});
    }
    _left = FLASH_SECONDS;
    Light(1.0f);
}

void BoxFlash::Update() {
    if (!flashing()) return;
    _left = std::max(0.0f, _left - time().deltaTime);
    // Eased out: bright for the first moment, then dimming quickly.
    const float share = _left / FLASH_SECONDS;
    // With 0.225 s left the share is 0.5 and the light 0.25.
    Light(share * share);
}

void BoxFlash::OnDisable() {
    if (!flashing()) return;
    _left = 0.0f;
    Light(0.0f);
}

void BoxFlash::Light(float share) {
    for (const Lit& lit : _lit) {
        if (MeshRenderer* renderer = lit.renderer.get()) renderer->material.emission = lit.own + FLASH_LIGHT * share;
    }
}
