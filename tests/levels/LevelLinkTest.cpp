// Level links: every shipped level and the edge runs of empty cells come back as they went, and
// what a link from outside can hold that is no level is refused with its reason.
#include <gtest/gtest.h>

#include "levels/KubroLevelsTextLoader.h"
#include "levels/LevelLink.h"
#include "levels/ShippedLevels.h"

#include <sstream>
#include <string>
#include <vector>

namespace {
std::string Base64Url(const std::vector<unsigned char>& bytes) {
    static const char* ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    unsigned buffer = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 6) text.push_back(ALPHABET[(buffer >> (bits -= 6)) & 63u]);
    }
    if (bits > 0) text.push_back(ALPHABET[(buffer << (6 - bits)) & 63u]);
    return text;
}

TEST(LevelLink, LevelsComeBackAsTheyWent) {
    std::vector<std::string> lines;
    std::istringstream shipped{std::string(ShippedLevels::Text())};
    for (std::string line; std::getline(shipped, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 120u);
    // Runs of empty cells of every length round a limit of the form, and the fixed cells 7 to 9.
    for (const int run : {1, 2, 3, 16, 17, 18})
        lines.push_back("1|1|" + std::to_string(run + 2) + "|3" + std::string(run, '0') + "5");
    lines.push_back("2|1|19|3" + std::string(35, '0') + "55");
    lines.push_back("1|4|1|5793");
    lines.push_back("20|20|1|" + std::string(399, '0') + "3");
    for (const std::string& line : lines) {
        const std::string text = LevelLink::Encode(line);
        ASSERT_FALSE(text.empty()) << line;
        for (const char c : text) ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') << text;
        const LevelLinkRead read = LevelLink::Decode(text);
        ASSERT_TRUE(read.Ok) << line << ": " << read.Problem;
        EXPECT_EQ(read.Line, line);
        EXPECT_LT(text.size(), line.size()) << "the link is longer than the line";
    }
}

TEST(LevelLink, WhatIsNoPlayableLevelIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        std::string text;
        const char* problem;
    };
    const std::string good = LevelLink::Encode("1|3|1|335");
    const std::vector<Case> cases{
        {"empty", "", "holds no level"},
        {"another form", "X" + good.substr(1), "not a level link"},
        {"a character outside the form", good + "*", "damaged"},
        {"cut short", good.substr(0, good.size() - 2), "damaged"},
        {"too few bytes", "LAQ", "damaged"},
        {"a half-byte that means nothing", "L" + Base64Url({1, 1, 1, 0xA0}), "damaged"},
        {"more cells than the grid", "L" + Base64Url({1, 1, 1, 0x33}), "damaged"},
        {"a side over the bounds", "L" + Base64Url({21, 1, 1, 0x3F}), "larger than 20"},
        {"a side of nothing", "L" + Base64Url({0, 1, 1, 0x3F}), "larger than 20"},
        {"no box", "L" + Base64Url({1, 2, 1, 0xF0}), "holds no box"},
        {"boxes that block each other", "L" + Base64Url({1, 2, 1, 0x65}), "can never all leave"},
        {"too long", "L" + std::string(LevelLink::MAX_TEXT, 'A'), "too long"},
    };
    for (const Case& c : cases) {
        const LevelLinkRead read = LevelLink::Decode(c.text);
        EXPECT_FALSE(read.Ok) << c.what;
        EXPECT_NE(read.Problem.find(c.problem), std::string::npos) << c.what << ": " << read.Problem;
    }
    // A line is checked the same way before it is played or linked.
    EXPECT_FALSE(LevelLink::Check("1|3|1|33").Ok);
    EXPECT_FALSE(LevelLink::Check("21|1|1|" + std::string(21, '3')).Ok);
    EXPECT_TRUE(LevelLink::Encode("1|2|1|65").empty());
}
}  // namespace
