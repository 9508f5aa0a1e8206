#include "app/HeadlessRunner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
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

std::string DemoScript() {
    return "state\n"
           "wait 1\n"
           "state\n";
}

// Until the desktop window exists, a plain start plays a short demo without a window and prints
// what happened, one JSON line per step.
int RunDemo() {
    std::puts("pillar: no window yet; playing a short headless demo (see --headless for scripting)");
    RunnerOptions options;
    options.game.dataDir = std::filesystem::temp_directory_path() / "pillar-demo";
    HeadlessRunner runner(options);
    std::istringstream script(DemoScript());
    return runner.Run(script, std::cout);
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return RunDemo();
    if (args[0] == "--headless") {
        args.erase(args.begin());
        return RunHeadless(args);
    }
    std::fprintf(stderr, "pillar: unknown option %s\n%s\n", args[0].c_str(), RunnerUsage());
    return 2;
}
