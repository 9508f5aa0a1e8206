/*
 * Runs one ad showing at a time: Begin stores it and starts the countdown, Update counts it down
 * and reports the end once, and Close hides the view and hands back whether the ad was watched.
 * Reaching the end does not close the view; that takes a call to Close.
 */
#include "sdk/FullScreenAdView.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <cmath>

void FullScreenAdView::Begin(Showing showing) {
    _showing = std::move(showing);
    _remaining = _showing.seconds;
    _running = true;
    _watched = false;
    gameObject().SetActive(true);
    if (titleLabel) titleLabel->text = _showing.title;
    Refresh();
}

void FullScreenAdView::Update() {
    if (!_running || _watched) return;
    scene().pacing().KeepAwake();  // the video plays: every frame counts
    _remaining -= time().unscaledDeltaTime;
    if (_remaining <= 0.0f) {
        _remaining = 0.0f;
        _watched = true;
        Refresh();
        if (_showing.onWatched) _showing.onWatched();
        return;
    }
    Refresh();
}

void FullScreenAdView::Close() {
    // The same condition shows the close control in Refresh; the two must change together.
    if (!_running || (!_watched && !_showing.rewarded && !_showing.skippable)) return;
    _running = false;
    gameObject().SetActive(false);
    // The callback is moved out and the state cleared before the call, so it may Begin another
    // showing without that being wiped.
    const std::function<void(bool)> closed = std::move(_showing.onClosed);
    _showing = {};
    if (closed) closed(_watched);
}

void FullScreenAdView::Refresh() {
    // Rounded up, so 4.2 seconds left reads "5 s" and zero is not shown while time remains.
    const int seconds = static_cast<int>(std::ceil(_remaining));
    if (countdownLabel) {
        if (_watched) {
            countdownLabel->text = _showing.rewarded ? "Reward earned" : "Thanks for watching";
        } else {
            countdownLabel->text = std::string(_showing.rewarded ? "Reward in " : "Ad ends in ") + std::to_string(seconds) + " s";
        }
    }
    if (closeControl) closeControl->SetActive(_watched || _showing.rewarded || _showing.skippable);
    if (closeLabel) closeLabel->text = _watched ? "Close" : _showing.rewarded ? "Skip" : "Continue";
}
