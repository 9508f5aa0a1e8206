#include "app/DataFolderClaim.h"
#include "app/HeadlessRunner.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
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
    // Held until the process ends: restarts keep the folder, a kill lets it go.
    std::unique_ptr<DataFolderLock> lock;
    if (!ClaimDataFolder(options.game, lock)) return EXIT_DATA_FOLDER_IN_USE;
    HeadlessRunner runner(options);
    return runner.Run(options.script.empty() ? std::cin : script, std::cout);
}

int NoWindow() {
    std::fprintf(stderr, "pillar: this build has no window (GLFW or OpenGL ES was missing); play it with --headless\n%s\n",
                 RunnerUsage());
    return 1;
}

#ifdef PILLAR_HAS_WINDOW
// The window and the screenshot are the program beside this one, which links the window, GL and
// sound libraries; this one, the headless runner, loads none of them. It takes the same arguments.
int RunWindowProgram(char** argv) {
    std::error_code error;
    // The link gives the executable's real path even when it was started through a symlink:
    // /opt/game/pillar leads to /opt/game/pillar-window.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) self = argv[0];
    const std::filesystem::path window = self.parent_path() / "pillar-window";
    ::execv(window.c_str(), argv);
    // A successful execv never returns, so this line is reached only when the window program did
    // not start.
    std::fprintf(stderr, "pillar: cannot start %s\n", window.c_str());
    return NoWindow();
}
#endif
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (TakeModeOption(args, "--headless")) return RunHeadless(args);
#ifdef PILLAR_HAS_WINDOW
    return RunWindowProgram(argv);
#else
    return NoWindow();
#endif
}
