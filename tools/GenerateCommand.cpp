/*
 * Turns optional seed and count arguments into a level text on standard output. Both values start
 * at their defaults and are replaced as options are read; the first unusable one ends the command
 * before anything is generated, so standard output then stays empty.
 */
#include "tools/Commands.h"

#include "engine/core/TextParsing.h"
#include "levels/LevelGenerator.h"

#include <cstdint>
#include <cstdio>

namespace {
constexpr const char* USAGE = "usage: pillar-levels generate [--seed N] [--count N]";

}  // namespace

int GenerateCommand(const Arguments& args) {
    if (IsHelp(args)) {
        std::printf(
            "%s\n\nWrites a level text to standard output: COUNT levels (default %d, at most %d), one per\n"
            "line, ending in one line break. The same SEED (default %llu) always gives the same text; the\n"
            "defaults give assets/levels.txt.\n",
            USAGE, LevelGenerator::DEFAULT_COUNT, LevelGenerator::MAX_COUNT,
            static_cast<unsigned long long>(LevelGenerator::DEFAULT_SEED));
        return 0;
    }
    std::uint64_t seed = LevelGenerator::DEFAULT_SEED;
    int count = LevelGenerator::DEFAULT_COUNT;
    // Options are read as name and value pairs, in either order. When one is given twice, the
    // later value wins.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& option = args[i];
        // Must come before the value is read, since an option at the very end has nothing after
        // it.
        if (i + 1 >= args.size()) return UsageError(USAGE, option + " needs a value");
        const std::string& value = args[i + 1];
        if (option == "--seed") {
            if (!ParseInteger(value, seed)) return UsageError(USAGE, "the seed must be a whole number from 0: " + value);
        } else if (option == "--count") {
            if (!ParseInteger(value, count) || count < 1 || count > LevelGenerator::MAX_COUNT) {
                return UsageError(USAGE, "the count must be from 1 to " + std::to_string(LevelGenerator::MAX_COUNT) + ": " + value);
            }
        } else {
            return UsageError(USAGE, "unknown option " + option);
        }
    }
    const std::string text = LevelGenerator::Generate(seed, count);
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Output may sit in the stream's buffer until now, so a failed write can first show here; it
    // gives status 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
