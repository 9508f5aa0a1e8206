#pragma once
// Timings and distances of the box animations. A new record is all zeros: the scene sets the
// values the game plays with (app/). Seconds and world units (one unit per grid cell).
struct BoxConfigs {
    float MoveMaxDistance = 0.0f;  // how far a freed box slides out
    float MoveSpeed = 0.0f;        // units per second of the slide out and of a blocked box's approach
    float PunchDuration = 0.0f;    // seconds of each half of a bump jolt
    float PunchStrength = 0.0f;    // length of the jolt
    int PunchMax = 0;              // most boxes in front that a jolt passes on to
    float DelayFading = 0.0f;      // from the start of the slide to the start of the fade
    float FadingDuration = 0.0f;   // length of the shrink and fade
};
