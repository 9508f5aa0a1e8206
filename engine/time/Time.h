#pragma once
// The two clocks of a frame. Game time is scaled by timeScale; real time is not. Both advance by
// the platform's step each frame (headless: the test's step), so every run is deterministic.
struct TimeState {
    double time = 0.0;               // game clock since start-up, seconds
    double unscaledTime = 0.0;       // real clock since start-up, seconds
    float deltaTime = 0.0f;          // game time of this frame (the fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0.0f;  // real time of this frame
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame is counted as this long on the game clock
    double fixedTime = 0.0;                // game time of the last fixed step
    long frameCount = 0;                   // frames begun since start-up
    bool inFixedStep = false;
};

// Tolerance when comparing clock readings with due times: steps of 1/60 s that add up to 0.1 s
// land a hair below it in floating point and must still count as "0.1 s passed".
inline constexpr double CLOCK_EPSILON = 1e-7;
