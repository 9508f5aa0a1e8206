#pragma once
// A tween of a plain value reached through a getter and a setter (a colour, an alpha, a
// widget's anchored position). The getter is read once, when the tween starts; without one the
// start is the type's zero unless From gave it.
#include "engine/tween/TweenCore.h"

#include <functional>
#include <utility>

template <typename T>
class TweenValueCore : public TweenCore {
public:
    TweenValueCore(std::function<T()> getter, std::function<void(T)> setter, const T& end, float duration, long createdFrame)
        : TweenCore(duration, createdFrame), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    bool SetStart(const TweenValue& value) override {
        const T* start = std::get_if<T>(&value);
        if (!start) return false;
        _start = *start;
        _hasStart = true;
        return true;
    }

protected:
    void Startup() override {
        if (!_hasStart && _getter) _start = _getter();
    }
    void Apply(float eased) override {
        if (_setter) _setter(TweenLerp(_start, _end, eased));
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end;
    bool _hasStart = false;
};
