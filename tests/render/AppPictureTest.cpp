// Checks of the pictures the game draws of itself (pillar --screenshot), run by CTest after the
// picture is made; PILLAR_PICTURE names the file. Positions are fractions of the picture, so
// they hold at any screen size with the portrait layout.
#include "PngFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

namespace {
using PixelTest = std::function<bool(glm::u8vec3)>;

RgbImage Picture() {
    const char* path = std::getenv("PILLAR_PICTURE");
    if (!path || !*path) return {};
    return ReadPng(path);
}

int At(float fraction, int size) { return static_cast<int>(fraction * static_cast<float>(size)); }

// Counts the pixels that pass in the rectangle of fractions [x0, x1) x [y0, y1), rows from the top.
int Count(const RgbImage& image, float x0, float y0, float x1, float y1, const PixelTest& test) {
    int count = 0;
    for (int y = At(y0, image.height); y < At(y1, image.height); ++y) {
        for (int x = At(x0, image.width); x < At(x1, image.width); ++x) {
            count += test(image.At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

std::size_t Colours(const RgbImage& image, float x0, float y0, float x1, float y1) {
    std::set<std::uint32_t> colours;
    Count(image, x0, y0, x1, y1, [&colours](glm::u8vec3 c) {
        colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
        return true;
    });
    return colours.size();
}

int Area(const RgbImage& image, float x0, float y0, float x1, float y1) {
    return static_cast<int>((x1 - x0) * static_cast<float>(image.width) * (y1 - y0) * static_cast<float>(image.height));
}

bool White(glm::u8vec3 c) { return c.r > 230 && c.g > 230 && c.b > 230; }
bool Green(glm::u8vec3 c) { return c.g > 150 && c.g > c.r + 60 && c.g > c.b + 30; }
bool Gold(glm::u8vec3 c) { return c.r > 200 && c.g > 150 && c.b < 120; }
bool Blue(glm::u8vec3 c) { return c.b > 170 && c.b > c.r + 80; }
bool Orange(glm::u8vec3 c) { return c.r > 180 && c.r > c.g + 40 && c.g > c.b + 20; }

class AppPicture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("PILLAR_PICTURE")) GTEST_SKIP() << "PILLAR_PICTURE names no picture (CTest makes one)";
        image = Picture();
        ASSERT_FALSE(image.empty()) << "the picture cannot be read";
        ASSERT_GT(image.height, image.width) << "the game is drawn upright";
    }
    RgbImage image;
};

// After the start-up: the splash is gone and the main menu shows its emblem, title and Play.
TEST_F(AppPicture, MainMenu) {
    EXPECT_GT(Colours(image, 0.0f, 0.0f, 1.0f, 1.0f), 40u) << "a blank picture";
    EXPECT_GT(Count(image, 0.35f, 0.15f, 0.65f, 0.35f, Orange), Area(image, 0.35f, 0.15f, 0.65f, 0.35f) / 4)
        << "the emblem's boxes";
    EXPECT_GT(Count(image, 0.15f, 0.36f, 0.85f, 0.46f, White), Area(image, 0.15f, 0.36f, 0.85f, 0.46f) / 10) << "the title";
    EXPECT_GT(Count(image, 0.3f, 0.58f, 0.7f, 0.67f, Green), Area(image, 0.3f, 0.58f, 0.7f, 0.67f) / 2) << "the Play button";
    EXPECT_EQ(Count(image, 0.0f, 0.9f, 1.0f, 1.0f, White), 0) << "nothing drawn at the bottom";
}

// A level on screen: the lit boxes of the pillar around the centre, the top bar over it.
TEST_F(AppPicture, Level) {
    EXPECT_GT(Colours(image, 0.35f, 0.35f, 0.65f, 0.65f), 300u) << "no lit boxes at the centre";
    EXPECT_GT(Count(image, 0.02f, 0.02f, 0.3f, 0.06f, [](glm::u8vec3 c) { return c.b > 150 && c.b > c.r + 20; }), 200)
        << "no level caption in the top bar";
}

// The level's number, written into the top bar when the level starts.
TEST_F(AppPicture, LevelNumber) {
    EXPECT_GT(Count(image, 0.04f, 0.06f, 0.3f, 0.11f, White), 200) << "no level number in the top bar";
}

// Level 1 for a new player: the tutorial's hand in its skin colour with its dark outline over
// the pillar, just below and right of the middle, and the box it taps glowing yellow.
TEST_F(AppPicture, TutorialFinger) {
    const auto skin = [](glm::u8vec3 c) { return c.r > 235 && c.g > 200 && c.g < 245 && c.b > 170 && c.b < 225 && c.r > c.b + 25; };
    EXPECT_GT(Count(image, 0.38f, 0.48f, 0.62f, 0.66f, skin), Area(image, 0.38f, 0.48f, 0.62f, 0.66f) / 10) << "no hand";
    const auto glow = [](glm::u8vec3 c) { return c.r > 150 && c.g > 140 && c.b < c.g - 40; };
    EXPECT_GT(Count(image, 0.3f, 0.42f, 0.55f, 0.56f, glow), 300) << "no highlighted box";
}

// The rank-up popup faded in: its title under the display's top bar, the gold badge under it and
// the close button, up after its second, between the medium rectangle and the banner.
TEST_F(AppPicture, RankUp) {
    EXPECT_GT(Count(image, 0.35f, 0.178f, 0.65f, 0.197f, White), Area(image, 0.35f, 0.178f, 0.65f, 0.197f) / 10) << "the title";
    EXPECT_GT(Count(image, 0.47f, 0.213f, 0.53f, 0.222f, Gold), Area(image, 0.47f, 0.213f, 0.53f, 0.222f) / 3) << "the badge";
    EXPECT_GT(Count(image, 0.25f, 0.725f, 0.75f, 0.735f, Blue), Area(image, 0.25f, 0.725f, 0.75f, 0.735f) / 2)
        << "the close button";
}

// The gold-box popup: the gold box, and under the medium rectangle the video button (green) over
// the close button (blue).
TEST_F(AppPicture, GoldBox) {
    EXPECT_GT(Count(image, 0.47f, 0.213f, 0.53f, 0.245f, Gold), Area(image, 0.47f, 0.213f, 0.53f, 0.245f) / 3) << "the box";
    EXPECT_GT(Count(image, 0.25f, 0.725f, 0.75f, 0.735f, Green), Area(image, 0.25f, 0.725f, 0.75f, 0.735f) / 2) << "the video";
    EXPECT_GT(Count(image, 0.25f, 0.806f, 0.75f, 0.816f, Blue), Area(image, 0.25f, 0.806f, 0.75f, 0.816f) / 2)
        << "the close button";
}

// The shop after a random unlock: the box tab chosen (orange), four items with their icons and
// the others with a question mark, one framed in gold, the unlock button green above the video.
TEST_F(AppPicture, Shop) {
    const auto half = [this](float x0, float y0, float x1, float y1) { return Area(image, x0, y0, x1, y1) / 2; };
    EXPECT_GT(Count(image, 0.15f, 0.135f, 0.45f, 0.175f, Orange), half(0.15f, 0.135f, 0.45f, 0.175f)) << "the box tab";
    EXPECT_GT(Count(image, 0.05f, 0.22f, 0.95f, 0.6f, Gold), 400) << "a framed item";
    EXPECT_GT(Count(image, 0.3f, 0.78f, 0.7f, 0.81f, Green), half(0.3f, 0.78f, 0.7f, 0.81f)) << "the unlock button";
    EXPECT_GT(Count(image, 0.05f, 0.22f, 0.95f, 0.6f, White), 300) << "question marks and icons";
}

// Level 12 in the wood skin with a box sliding out: wood-brown boxes at the centre and the fire
// trail's orange and red pieces behind the box, out of the pillar.
TEST_F(AppPicture, SkinTrail) {
    const auto wood = [](glm::u8vec3 c) { return c.r > 120 && c.r > c.g + 15 && c.g > c.b + 15; };
    EXPECT_GT(Count(image, 0.3f, 0.4f, 0.7f, 0.6f, wood), Area(image, 0.3f, 0.4f, 0.7f, 0.6f) / 6) << "wood boxes";
    const auto fire = [](glm::u8vec3 c) { return c.r > 200 && c.g < 170 && c.b < 90; };
    EXPECT_GT(Count(image, 0.0f, 0.62f, 0.5f, 0.82f, fire), 150) << "the trail";
}

// The level selection on the medium tab of a player at level 20: the chosen tab in orange, the
// nine passed levels green, level 20 orange at the end of the second row, the locked rows dark,
// the current-level button green above the banner.
TEST_F(AppPicture, LevelSelection) {
    const auto half = [this](float x0, float y0, float x1, float y1) { return Area(image, x0, y0, x1, y1) / 2; };
    EXPECT_GT(Count(image, 0.38f, 0.125f, 0.62f, 0.175f, Orange), half(0.38f, 0.125f, 0.62f, 0.175f)) << "the medium tab";
    EXPECT_EQ(Count(image, 0.08f, 0.125f, 0.32f, 0.175f, Orange), 0) << "the easy tab is not chosen";
    EXPECT_GT(Count(image, 0.09f, 0.23f, 0.91f, 0.30f, [](glm::u8vec3 c) { return c.g > c.r + 40 && c.g > c.b + 20; }),
              Area(image, 0.09f, 0.23f, 0.91f, 0.30f) / 3)
        << "the first row passed";
    EXPECT_GT(Count(image, 0.78f, 0.33f, 0.90f, 0.39f, Orange), half(0.78f, 0.33f, 0.90f, 0.39f)) << "level 20 current";
    EXPECT_EQ(Count(image, 0.09f, 0.42f, 0.91f, 0.59f, Orange), 0) << "the locked rows";
    EXPECT_GT(Count(image, 0.25f, 0.80f, 0.75f, 0.86f, Green), half(0.25f, 0.80f, 0.75f, 0.86f)) << "the current-level button";
}
// The settings screen opened over the dimmed main menu: the title on its panel, and both
// switches green with the knob at the right (sound plays, vibration allowed).
TEST_F(AppPicture, Settings) {
    EXPECT_GT(Count(image, 0.25f, 0.28f, 0.75f, 0.34f, White), Area(image, 0.25f, 0.28f, 0.75f, 0.34f) / 10) << "the title";
    for (const float top : {0.39f, 0.495f}) {
        EXPECT_GT(Count(image, 0.61f, top, 0.72f, top + 0.06f, Green), Area(image, 0.61f, top, 0.72f, top + 0.06f) / 2)
            << "a switch at " << top << " is not green on its left";
        EXPECT_GT(Count(image, 0.73f, top + 0.01f, 0.81f, top + 0.05f, White), Area(image, 0.73f, top + 0.01f, 0.81f, top + 0.05f) / 2)
            << "a switch at " << top << " has no knob on its right";
    }
    EXPECT_LT(Count(image, 0.3f, 0.58f, 0.7f, 0.67f, Green), Area(image, 0.3f, 0.58f, 0.7f, 0.67f) / 20)
        << "the main menu's Play is not dimmed";
}

// Both switches pressed: grey, knob at the left (muted, no vibration).
TEST_F(AppPicture, SettingsSwitched) {
    for (const float top : {0.39f, 0.495f}) {
        EXPECT_EQ(Count(image, 0.61f, top, 0.83f, top + 0.06f, Green), 0) << "a switch at " << top << " is still green";
        EXPECT_GT(Count(image, 0.63f, top + 0.01f, 0.70f, top + 0.05f, White), Area(image, 0.63f, top + 0.01f, 0.70f, top + 0.05f) / 2)
            << "a switch at " << top << " has no knob on its left";
    }
}
}  // namespace
