// pillar-levels: checks, measures and generates the game's level text.
#include "tools/Commands.h"

#include "levels/KubroLevelsTextLoader.h"

#include <cstdio>
#include <string_view>

namespace {
constexpr const char* USAGE =
    "usage: pillar-levels check FILE | stats FILE | plot [LEVELS] OUT.svg | link LINE | unlink TEXT | generate [--seed N] [--count N]";

void PrintHelp() {
    std::printf("%s\n\n", USAGE);
    std::puts("  check FILE     every level parses, has one code (0 to 6) per cell and can be cleared;");
    std::puts("                 the text ends in exactly one line break. Exit 1 names the first bad entry.");
    std::puts(
        "  stats FILE     a table per level: band, size, boxes, free boxes, depth, move budget, spare moves,\n"
        "                 and what a player meets from the start view (boxes seen, ways shown, turns needed)");
    std::puts("  plot OUT.svg   draws those measures over the shipped levels (or LEVELS) as an SVG picture");
    std::puts("  link LINE      the compact, URL-safe form of a level line, for #level= in a shared link");
    std::puts("  unlink TEXT    the level line of a link's TEXT, or why it cannot be played");
    std::puts("  generate       writes a level text to standard output; the same seed gives the same text");
    std::puts("\nEach command takes --help. Exit status: 0 done, 1 bad level text, 2 unusable arguments.");
}
}  // namespace

// True only when the help option is the sole argument. "check --help" prints help, but "check FILE
// --help" goes on to the command's own argument checks.
bool IsHelp(const Arguments& args) { return args.size() == 1 && (args[0] == "--help" || args[0] == "-h"); }

// Returns the status as well as printing, so a caller can report and leave in a single return
// statement.
int UsageError(const char* usage, const std::string& problem) {
    std::fprintf(stderr, "pillar-levels: %s\n%s\n", problem.c_str(), usage);
    return 2;
}

bool ReadLevelFile(const std::string& path, std::string& text) {
    // The message is printed here, so callers just return 2 without adding their own.
    if (KubroLevelsTextLoader::ReadTextFile(path, text)) return true;
    std::fprintf(stderr, "pillar-levels: cannot read %s\n", path.c_str());
    return false;
}

int main(int argc, char** argv) {
    // Skips argv[0], the program's name, leaving the command and what follows it.
    const Arguments all(argv + 1, argv + argc);
    if (all.empty()) return UsageError(USAGE, "no command");
    // Matches just a help option standing alone. For "stats --help" there are two arguments, so
    // the option is passed on and the command prints its own help.
    if (IsHelp(all)) {
        PrintHelp();
        return 0;
    }
    // A view into all[0], valid because all lives until main returns.
    const std::string_view command = all[0];
    // The command's name is left off, so args[0] in a command is its first real argument.
    const Arguments args(all.begin() + 1, all.end());
    if (command == "check") return CheckCommand(args);
    if (command == "stats") return StatsCommand(args);
    if (command == "plot") return PlotCommand(args);
    if (command == "link") return LinkCommand(args);
    if (command == "unlink") return UnlinkCommand(args);
    if (command == "generate") return GenerateCommand(args);
    // Names are compared exactly, so an abbreviation or a different case ends here too. The view
    // is copied into a string to be joined to the message.
    return UsageError(USAGE, "unknown command " + std::string(command));
}
