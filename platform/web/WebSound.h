#pragma once
// Sound and vibration in the browser. The game's sound is the desktop's (OpenAL, here
// Emscripten's over Web Audio); what the browser adds:
//   - its audio starts suspended until the player first touches the page (a tap, a click or a
//     key): every such touch resumes it while it is not running, so the first tap is heard and
//     audio a browser suspended again (a call, a locked phone) comes back with the next one;
//   - while the game is silent its sound device rests (the audio suspended, Emscripten's mixing
//     timer stopped) and the next cue resumes it: a touch then still resumes the audio, the
//     browser's permission to play being given in a gesture, and lets it rest again at once;
//   - a phone's browser can vibrate (navigator.vibrate); elsewhere nothing does.
// window.pillar.audio() tells the page's audio state: "running", "suspended", "resting" (the game
// let it rest: suspended, and resumed by the next cue) or "none".
class WebSound {
public:
    static void ResumeOnTouch();
    static bool CanVibrate();
    static void Vibrate(int milliseconds);
};
