#include "app/HeadlessRunner.h"
#ifdef PILLAR_HAS_WINDOW
#include "app/DesktopApp.h"
#endif

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {
int RunHeadless(const std::vector<std::string>& args) {
    RunnerOptions options;
    std::string error;
    if (!ParseRunnerOptions(args, options, error)) {
        std::fprintf(stderr, "pillar: %s\n%s\n", error.c_str(), RunnerUsage());
        return 2;
    }
    std::ifstream script;
    if (!options.script.empty()) {
        script.open(options.script);
        if (!script) {
            std::fprintf(stderr, "pillar: cannot read script '%s'\n%s\n", options.script.c_str(), RunnerUsage());
            return 2;
        }
    }
    HeadlessRunner runner(options);
    return runner.Run(options.script.empty() ? std::cin : script, std::cout);
}

#ifndef PILLAR_HAS_WINDOW
int NoWindow() {
    std::fprintf(stderr, "pillar: this build has no window (GLFW or OpenGL ES was missing); play it with --headless\n%s\n",
                 RunnerUsage());
    return 1;
}
#endif
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--headless") {
        args.erase(args.begin());
        return RunHeadless(args);
    }
#ifdef PILLAR_HAS_WINDOW
    if (!args.empty() && args[0] == "--screenshot") {
        args.erase(args.begin());
        return RunDesktopScreenshot(args);
    }
    return RunDesktopWindow(args);
#else
    return NoWindow();
#endif
}
