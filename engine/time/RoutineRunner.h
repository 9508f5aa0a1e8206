#pragma once
// Runs the routines of a scene: resumes each when what it waits for has come.
#include "engine/core/KeyCounts.h"
#include "engine/time/FramePacing.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <memory>
#include <vector>

class GameObject;
class Component;

class RoutineRunner {
public:
    explicit RoutineRunner(const TimeState& time) : _time(time) {}
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Runs the routine at once up to its first wait. The routine stops when `owner` is gone.
    RoutineId Start(Routine routine, const Component* owner);
    void Stop(RoutineId id);
    void StopOwner(const Component* owner);
    void StopAll();
    bool IsRunning(RoutineId id) const;

    void StepFrame();       // the routine step of the frame
    void StepEndOfFrame();  // after the frame has been drawn
    std::size_t Count() const;
    // What the waiting routines wait for: a routine waiting for a frame or a condition needs every
    // frame; one waiting for seconds, its due time on its clock.
    NextWake Wake() const;
    // Routines resumed by the steps since the start.
    std::uint64_t resumed() const { return _resumed; }

private:
    friend struct Routine::promise_type;
    struct Running {
        RoutineId id;
        Routine::Handle handle;
        const Component* owner;
        std::weak_ptr<GameObject> ownerObject;
        std::shared_ptr<bool> finished;
        bool stopped = false;
    };

    RoutineId StartNested(Routine routine, Routine::Handle parent, std::shared_ptr<bool>& finished);
    void Resume(std::size_t index);
    bool OwnerGone(const Running& running) const;
    bool Due(const RoutineWait& wait, bool endOfFrame) const;
    void Step(bool endOfFrame);
    void Compact();

    const TimeState& _time;
    std::vector<Running> _running;
    KeyCounts<const Component*> _owners;  // entries of _running per owner
    RoutineId _lastId = 0;
    int _stepping = 0;
    std::uint64_t _resumed = 0;
};
