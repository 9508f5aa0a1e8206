#pragma once
// Keeps the driver a bounded number of frames behind the game. A window's buffer swap paces its
// frames; offscreen frames have no swap, and a driver left to queue every frame's commands (Mesa's
// software one does) grows its memory with the number of frames drawn.
//
// The frames are handed over in groups: every GROUP-th frame is marked, the driver flushed and
// the game waits until the group is done. A driver that drops the work a later full
// clear makes useless (Mesa's software one does, within what it has not been handed yet) then
// draws one frame of a group instead of all of them, and memory stays within a group's commands.
#include <GLES3/gl3.h>

class FrameFence {
public:
    static constexpr int GROUP = 4;

    // Called after a frame's last draw.
    void EndFrame();

private:
    int _frames = 0;
};
