// The game in a window, or its screenshot: the program `pillar` hands these modes to, with its own
// arguments. Only this program links the window, GL and sound libraries.
#include "app/DesktopApp.h"
#include "app/HeadlessRunner.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The options come in any order: the picture's file goes first for the screenshot.
    if (std::string file; TakeModeOption(args, "--screenshot", &file)) {
        args.insert(args.begin(), file);
        return RunDesktopScreenshot(args);
    }
    return RunDesktopWindow(args);
}
