#pragma once
// Plays a recorded level again, in a game made for it (OptionsFor): the game starts as the app
// does from the recorded profile, kept in memory, so a replay writes nothing anywhere; once it
// has come to rest the recorded start is put back (the shared random numbers, the ads, the UTC
// clock) and the recorded board starts, and then every recorded finger and frame follows in
// order. After each frame what the level shows is held against the recording; the first event
// where they part is the error, and so is an end that is not the recorded one.
#include "app/Game.h"
#include "app/LevelRecording.h"

#include <string>

class LevelReplay {
public:
    enum class Status { Preparing, Playing, Same, Parted };

    // The game options of a run that replays `recording`, from the platform's own.
    static GameOptions OptionsFor(const LevelRecording& recording, GameOptions base);

    explicit LevelReplay(LevelRecording recording);
    // Keeps a replay's game from writing where the player's own game does (its event log): call
    // it on the new game before its first frame.
    static void Isolate(Game& game);

    // Runs one frame of the replay (a start-up frame while the game comes to rest, then the next
    // recorded one, after the fingers queued before it) and says where it stands.
    Status Step(Game& game);
    // Runs the whole replay at once (the runner's way).
    Status Run(Game& game);

    Status status() const { return _status; }
    // What parted (Parted), or how it ended (Same).
    const std::string& message() const { return _message; }
    const LevelRecording& recording() const { return _recording; }

private:
    bool Ready(Game& game);
    void Start(Game& game);
    void Part(std::string message);
    // After a recorded frame: the level against the checks that follow it.
    void Compare(Game& game);
    void CompareEnd(Game& game);

    LevelRecording _recording;
    Status _status = Status::Preparing;
    std::string _message;
    int _preparingFrames = 0;
    bool _pressedPlay = false;
    std::size_t _next = 0;  // the next event to play
    int _framesLeft = 0;    // of the frames event before _next, still to run
    std::size_t _frameEvent = 0;
    long long _frame = 0;  // recorded frames run
    std::optional<ReplayCheck> _last;
};
