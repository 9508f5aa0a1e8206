#include "ui/PopupAdsError.h"

#include "engine/Log.h"
#include "engine/TweenManager.h"

void PopupAdsError::OnShow() {
    if (!root) {
        Logs::Warn("ad-error popup: no panel to show");
        return;
    }
    root->SetActive(true);
    Tweens(*this).DelayedCall(SHOW_SECONDS, [self = Ref<PopupAdsError>(this)] {
        if (self) self->AutoHide();
    });
}

void PopupAdsError::AutoHide() {
    if (root) root->SetActive(false);
}
