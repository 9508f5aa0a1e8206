#include "platform/web/WebSound.h"

#include <emscripten.h>

namespace {
// The audio contexts of Emscripten's OpenAL: the one the game opened, if any.
// The JavaScript in these blocks is not C++: the formatter leaves it as written.
// clang-format off
EM_JS(void, pillar_resume_audio_on_touch, (), {
    var contexts = function () {
        var found = [];
        if (typeof AL === 'undefined' || !AL.contexts) return found;
        for (var id in AL.contexts) {
            var context = AL.contexts[id];
            if (context && context.audioCtx) found.push(context.audioCtx);
        }
        return found;
    };
    // The game's device rests (alcDevicePauseSOFT) while nothing sounds.
    var resting = function () { return typeof AL !== 'undefined' && !!AL.paused; };
    var resume = function () {
        contexts().forEach(function (audio) {
            if (audio.state === 'running' || audio.state === 'closed') return;
            audio.resume().then(function () {
                if (resting()) audio.suspend();
            }, function () {});
        });
    };
    // The events a browser counts as the player's own gesture (touchstart is not one).
    ['touchend', 'pointerup', 'mousedown', 'keydown', 'click'].forEach(function (name) {
        document.addEventListener(name, resume, true);
    });
    var pillar = window['pillar'] = window['pillar'] || {};
    pillar['audio'] = function () {
        var found = contexts();
        if (!found.length) return 'none';
        return resting() && found[0].state !== 'running' ? 'resting' : found[0].state;
    };
});
EM_JS(int, pillar_can_vibrate, (), {
    return typeof navigator.vibrate === 'function' ? 1 : 0;
});
EM_JS(void, pillar_vibrate, (int milliseconds), {
    try {
        navigator.vibrate(milliseconds);
    } catch (e) {
        // A browser that refuses (no gesture yet, or no vibrator) leaves the game as it is.
    }
});
// clang-format on
}  // namespace

void WebSound::ResumeOnTouch() { pillar_resume_audio_on_touch(); }

bool WebSound::CanVibrate() { return pillar_can_vibrate() != 0; }

void WebSound::Vibrate(int milliseconds) { pillar_vibrate(milliseconds); }
