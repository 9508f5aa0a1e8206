/*
 * Polls for a ready video each frame and recolours the button to match; no ad manager counts as
 * none.
 */
#include "ui/VideoButton.h"

#include "ads/AdManager.h"

void VideoButton::Update() {
    const AdManager* ads = AdManager::Instance();
    _available = ads && ads->HasReward();
    if (Image* image = background.get()) image->color = _available ? liveColor : UNAVAILABLE;
    if (Text* text = caption.get()) text->color = _available ? glm::vec4(1.0f) : CAPTION_UNAVAILABLE;
}
