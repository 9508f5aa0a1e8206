#pragma once
// The state of a sequence: tweens and callbacks placed on one timeline, which the sequence
// drives. A tween inside a sequence takes its start value when the sequence reaches it, so a
// tween appended after another one on the same property starts where the first one ended.
#include "engine/tween/TweenCore.h"

#include <memory>
#include <vector>

class TweenSequenceCore : public TweenCore {
public:
    explicit TweenSequenceCore(long createdFrame);
    ~TweenSequenceCore() override;

    // Places a tween `at` seconds into the sequence. Refused, with a warning, once the sequence
    // has been stepped or put in another sequence, or when the tween cannot be adopted.
    bool Add(const std::shared_ptr<TweenCore>& tween, double at);
    bool AddCallback(TweenCallback call, double at);
    bool AddInterval(double seconds);
    double Length() const { return duration(); }
    double LastStart() const { return _lastStart; }

    int KillNested(const void* target, bool complete) override;

protected:
    void Prepare() override;
    void Render(long loop, double local) override;
    void OnKilled() override;
    bool ContainsChild(const TweenCore& other) const override;

private:
    struct Entry {
        double at;
        std::shared_ptr<TweenCore> tween;  // empty for a callback
        std::shared_ptr<const TweenCallback> callback;
        bool reached = false;
    };
    bool Editable(const char* what) const;
    void Extend(double end);
    // Shows every entry at sequence time `time`; callbacks run when passed going forward.
    void RenderAt(double time);
    // Puts every tween back to its start, latest first, for the next pass of a restart loop.
    void Rewind();

    std::vector<Entry> _entries;
    double _lastStart = 0.0;
    double _lastTime = 0.0;
    long _lastLoop = 0;
};
