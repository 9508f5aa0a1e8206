// The game in a window, or its screenshot: the program `pillar` hands these modes to, with its own
// arguments. Only this program links the window, GL and sound libraries.
#include "app/DesktopApp.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--screenshot") {
        args.erase(args.begin());
        return RunDesktopScreenshot(args);
    }
    return RunDesktopWindow(args);
}
