#pragma once
// Easing curves of tweens: the classic in / out / in-out families, evaluated with the tweeny
// library's easing functions. A tween without an ease of its own uses OutQuad.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// The eased progress at t in [0, 1]. The curve is pinned to exactly 0 at t <= 0 and exactly 1 at
// t >= 1 (some curves only come close, the exponential ones by a thousandth); in between, back
// and elastic curves overshoot below 0 or above 1.
float EaseAt(Ease ease, float t);
