/*
 * Converts between a level line and the compact text that a shared link carries, one command for
 * each direction. Both let LevelLink judge the level first and print a result only when it can be
 * played, with the reason for a refusal going to standard error and status 1. Standard output thus
 * holds either one usable line or nothing.
 */
#include "tools/Commands.h"

#include "levels/LevelLink.h"

#include <cstdio>

namespace {
constexpr const char* LINK_USAGE = "usage: pillar-levels link LINE";
constexpr const char* UNLINK_USAGE = "usage: pillar-levels unlink TEXT";

// A line given in several words (spaces are not part of a level line) is one line.
std::string Joined(const Arguments& args) {
    std::string line;
    // The words are joined with nothing between them, so a line that the shell has split at spaces
    // becomes whole again.
    for (const std::string& word : args) line += word;
    return line;
}
}  // namespace

int LinkCommand(const Arguments& args) {
    if (IsHelp(args)) {
        std::printf(
            "%s\n\nWrites the compact, URL-safe form of a level line (depth|width|height|cells) that a\n"
            "shared link carries after #level= in the page's address. Exit 1 when the line is not a\n"
            "level that can be played (it does not parse, holds no box or cannot be cleared).\n",
            LINK_USAGE);
        return 0;
    }
    if (args.empty()) return UsageError(LINK_USAGE, "link takes a level LINE");
    const std::string line = Joined(args);
    // Checked before encoding, so no link is printed for a level that its receiver could not play.
    const LevelLinkRead check = LevelLink::Check(line);
    if (!check.Ok) {
        std::fprintf(stderr, "pillar-levels: the line cannot be shared: %s\n", check.Problem.c_str());
        return 1;
    }
    std::printf("%s\n", LevelLink::Encode(line).c_str());
    return 0;
}

int UnlinkCommand(const Arguments& args) {
    if (IsHelp(args)) {
        std::printf(
            "%s\n\nWrites the level line a link's TEXT (what follows #level=) stands for. Exit 1, saying\n"
            "why, when it does not decode, does not parse, is over the level bounds or cannot be played.\n",
            UNLINK_USAGE);
        return 0;
    }
    // Unlike link, this does not join words: a text in several pieces is refused as unusable
    // arguments.
    if (args.size() != 1) return UsageError(UNLINK_USAGE, "unlink takes one TEXT");
    const LevelLinkRead read = LevelLink::Decode(args[0]);
    if (!read.Ok) {
        std::fprintf(stderr, "pillar-levels: the link cannot be played: %s\n", read.Problem.c_str());
        return 1;
    }
    std::printf("%s\n", read.Line.c_str());
    return 0;
}
