// Every screen laid out around its ads on the screen shapes players hold: with the banner up (and
// the medium rectangle where the screen has one), no two of a screen's buttons overlap, none lies
// under an ad or past the screen's edge, and no title lies under an ad; the level-end screens
// during their pop-in and after it.
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "app/RunnerSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UILayout.h"
#include "engine/ScratchDirectory.h"
#include "ui/VideoButton.h"

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

namespace {
struct Shape {
    const char* name;
    int width;
    int height;
};

bool Overlap(const UIRect& a, const UIRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const UIRect& r) {
    return "[" + std::to_string(r.min.x) + "," + std::to_string(r.min.y) + " - " + std::to_string(r.max.x) + "," +
           std::to_string(r.max.y) + "]";
}

struct Widget {
    std::string name;
    UIRect rect;
};

// The active buttons (and switches) and labels under the screen, as the screen shows them now.
void Gather(const Transform& parent, const glm::vec2& screen, std::vector<Widget>& buttons, std::vector<Widget>& labels) {
    for (const Transform* child : parent.children()) {
        const GameObject& object = child->gameObject();
        if (!object.activeInHierarchy()) continue;
        const UIRect rect = UILayout::ScreenRect(object, screen);
        if (object.GetComponent<Button>() || object.GetComponent<Toggle>()) {
            buttons.push_back({object.name, rect});
            continue;   // its caption lies on it
        }
        if (object.GetComponent<Text>()) labels.push_back({object.name, rect});
        Gather(*child, screen, buttons, labels);
    }
}

const Shape SHAPES[] = {
    {"9:16", 1080, 1920}, {"9:19.5", 1080, 2340}, {"9:21", 1080, 2520}, {"16:9", 1920, 1080}, {"3:4", 1536, 2048},
};

// The buttons of the screen under `root` stay on the screen, apart and clear of the ads; its
// labels clear of the ads.
void ExpectClear(const GameObject& root, const glm::vec2& screen, const std::vector<UIRect>& ads, const std::string& where,
                 std::size_t leastButtons) {
    std::vector<Widget> buttons;
    std::vector<Widget> labels;
    Gather(root.transform(), screen, buttons, labels);
    ASSERT_GE(buttons.size(), leastButtons) << where;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const UIRect& b = buttons[i].rect;
        EXPECT_TRUE(b.min.x >= 0.0f && b.min.y >= 0.0f && b.max.x <= screen.x && b.max.y <= screen.y)
            << where << buttons[i].name << " leaves the screen " << Describe(b);
        for (const UIRect& ad : ads) EXPECT_FALSE(Overlap(b, ad)) << where << buttons[i].name << " under an ad " << Describe(b) << " ad " << Describe(ad);
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            EXPECT_FALSE(Overlap(b, buttons[j].rect)) << where << buttons[i].name << " on " << buttons[j].name;
        }
    }
    for (const Widget& label : labels) {
        for (const UIRect& ad : ads) EXPECT_FALSE(Overlap(label.rect, ad)) << where << label.name << " under an ad " << Describe(label.rect);
    }
}
}  // namespace

TEST(LevelEndLayout, ButtonsAndTitlesStayClearOfTheAdsAndOfEachOtherOnEveryShape) {
    for (const Shape& shape : SHAPES) {
        ScratchDirectory dir;
        RunnerOptions options;
        options.game.dataDir = dir.Path();
        options.game.screenWidth = shape.width;
        options.game.screenHeight = shape.height;
        HeadlessRunner runner(options);
        bool quit = false;
        runner.Execute("wait 3", quit);   // the ads have loaded
        Scene& scene = runner.game().scene();
        const glm::vec2 screen(static_cast<float>(shape.width), static_cast<float>(shape.height));
        for (const char* name : {"UIWin", "UILose"}) {
            GameObject* root = scene.Find(name, true);
            ASSERT_NE(root, nullptr);
            root->SetActive(true);
            GameObject* mrec = scene.Find("AdMrec", true);
            GameObject* banner = scene.Find("AdBanner", true);
            ASSERT_TRUE(mrec && banner);
            banner->SetActive(true);   // the worst case: both ads up at once
            for (const char* moment : {"pop-in", "shown"}) {
                runner.Execute(std::string(moment) == std::string("pop-in") ? "frames 2" : "wait 1", quit);
                ASSERT_TRUE(mrec->activeInHierarchy()) << name << " shows its medium rectangle";
                const std::vector<UIRect> ads{UILayout::ScreenRect(*mrec, screen), UILayout::ScreenRect(*banner, screen)};
                ExpectClear(*root, screen, ads, std::string(shape.name) + " " + name + " " + moment + ": ", 2);
            }
            root->SetActive(false);
        }
    }
}

// The screens a player goes through, reached as a player reaches them (each press must find its
// button under a finger), on every shape: the main menu, the level selection on each of its
// tabs, a level in play, its pause panel, the shop, the settings, and the popups with their ads.
TEST(ScreenLayout, EveryScreenKeepsItsButtonsApartOnScreenAndClearOfTheAdsOnEveryShape) {
    struct Case {
        const char* screen;                 // the root gathered
        std::vector<std::string> steps;     // from the main menu after the start-up
        std::size_t leastButtons;
        bool mrec;                          // the screen shows the medium rectangle
    };
    const std::vector<Case> cases{
        {"MainMenu", {}, 4, false},
        {"LevelSelection", {"press Levels", "wait 1", "press LevelTabEasy", "wait 1"}, 14, false},
        {"LevelSelection", {"press Levels", "wait 1", "press LevelTabMedium", "wait 1"}, 24, false},
        {"LevelSelection", {"press Levels", "wait 1", "press LevelTabHard", "wait 1"}, 34, false},
        {"InLevelDisplay", {"press Play", "wait 3"}, 1, false},
        {"InLevelDisplay", {"press Play", "wait 3", "press PauseButton", "wait 1"}, 3, false},
        {"SkinShop", {"press Skins", "wait 1"}, 5, false},
        {"SettingsScreen", {"press Settings", "wait 1"}, 3, false},
        {"PopupRankUp", {"press Play", "wait 3", "show PopupRankUp", "wait 1.5"}, 1, true},
        {"PopupGoldBox", {"press Play", "wait 3", "show PopupGoldBox", "wait 1.5"}, 2, true},
        {"PopupRating", {"press Play", "wait 3", "show PopupRating", "wait 1"}, 6, false},
    };
    for (const Shape& shape : SHAPES) {
        for (const Case& c : cases) {
            RunnerOptions options;
            options.game.screenWidth = shape.width;
            options.game.screenHeight = shape.height;
            RunnerSession session(options);
            session.Must("wait 3");   // the start-up is over and the banner is up
            Scene& scene = session.scene();
            std::string where = std::string(shape.name) + " " + c.screen;
            for (const std::string& step : c.steps) {
                if (step.rfind("show ", 0) == 0) {
                    // A popup the game opens by itself; opened directly here.
                    GameObject* popup = scene.Find(step.substr(5), true);
                    ASSERT_NE(popup, nullptr) << step;
                    popup->SetActive(true);
                } else {
                    ASSERT_TRUE(session.Do(step)["ok"]) << where << ": " << step;
                }
                where += " / " + step;
            }
            GameObject* root = scene.Find(c.screen, true);
            ASSERT_TRUE(root && root->activeInHierarchy()) << where;
            GameObject* banner = scene.Find("AdBanner", true);
            GameObject* mrec = scene.Find("AdMrec", true);
            ASSERT_TRUE(banner && mrec);
            ASSERT_TRUE(banner->activeInHierarchy()) << where << ": the banner is up";
            ASSERT_EQ(mrec->activeInHierarchy(), c.mrec) << where;
            const glm::vec2 screen(static_cast<float>(shape.width), static_cast<float>(shape.height));
            std::vector<UIRect> ads{UILayout::ScreenRect(*banner, screen)};
            if (c.mrec) ads.push_back(UILayout::ScreenRect(*mrec, screen));
            ExpectClear(*root, screen, ads, where + ": ", c.leastButtons);
        }
    }
}

// A phone turned while a screen is up: the screen takes its landscape form at once, clear of the
// banner, and turned back every button is where it was.
TEST(ScreenLayout, TurningThePhoneLaysTheScreenOutAgainBothWays) {
    for (const char* screenName : {"MainMenu", "LevelSelection", "InLevelDisplay"}) {
        RunnerSession session;
        session.Must("wait 3");
        if (std::string(screenName) == "LevelSelection") session.Must("press Levels");
        if (std::string(screenName) == "InLevelDisplay") {
            session.Must("press Play");
            session.Must("wait 3");
            session.Must("press PauseButton");
        }
        session.Must("wait 1");
        Scene& scene = session.scene();
        GameObject* root = scene.Find(screenName, true);
        GameObject* banner = scene.Find("AdBanner", true);
        ASSERT_TRUE(root && banner && banner->activeInHierarchy()) << screenName;
        const auto buttons = [&](glm::vec2 screen) {
            std::vector<Widget> found;
            std::vector<Widget> labels;
            Gather(root->transform(), screen, found, labels);
            return found;
        };
        const std::vector<Widget> upright = buttons({1080.0f, 1920.0f});

        session.Must("resize 1920 1080");
        session.Must("frames 2");
        const glm::vec2 sideways(1920.0f, 1080.0f);
        ExpectClear(*root, sideways, {UILayout::ScreenRect(*banner, sideways)}, std::string(screenName) + " turned: ", upright.size());

        session.Must("resize 1080 1920");
        session.Must("frames 2");
        const std::vector<Widget> back = buttons({1080.0f, 1920.0f});
        ASSERT_EQ(back.size(), upright.size()) << screenName;
        for (std::size_t i = 0; i < back.size(); ++i) {
            EXPECT_EQ(back[i].name, upright[i].name);
            EXPECT_NEAR(back[i].rect.min.x, upright[i].rect.min.x, 0.5f) << screenName << " " << back[i].name;
            EXPECT_NEAR(back[i].rect.min.y, upright[i].rect.min.y, 0.5f) << screenName << " " << back[i].name;
            EXPECT_NEAR(back[i].rect.max.x, upright[i].rect.max.x, 0.5f) << screenName << " " << back[i].name;
        }
    }
}

namespace {
double Luminance(const glm::vec4& c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double Contrast(const glm::vec4& a, const glm::vec4& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
}  // namespace

// A video button tells the truth: grey while no video is ready, alive once one loads; pressed
// with none, or when the video fails to display, the readable ad-error message opens over it,
// not in the middle under the ad.
TEST(LevelEndLayout, VideoButtonShowsWhetherAVideoIsReadyAndItsErrorOpensOverIt) {
    struct Case {
        float latency;
        bool failDisplay;
        bool readyAtFirst;
    };
    for (const Case c : {Case{30.0f, false, false}, Case{0.2f, false, true}, Case{0.2f, true, true}}) {
        ScratchDirectory dir;
        RunnerOptions options;
        options.game.dataDir = dir.Path();
        options.game.sdk.adsLatency = c.latency;
        options.game.sdk.adsFailDisplay = c.failDisplay;
        HeadlessRunner runner(options);
        bool quit = false;
        runner.Execute("wait 3", quit);
        Scene& scene = runner.game().scene();
        GameObject* lose = scene.Find("UILose", true);
        ASSERT_NE(lose, nullptr);
        lose->SetActive(true);
        runner.Execute("wait 1", quit);
        GameObject* button = scene.Find("LoseReward", true);
        const Image* face = button->GetComponent<Image>();
        const bool alive = face->color != VideoButton::UNAVAILABLE;
        EXPECT_EQ(alive, c.readyAtFirst) << "latency " << c.latency;
        if (c.readyAtFirst && !c.failDisplay) continue;

        runner.Execute("press LoseReward", quit);
        runner.Execute("frames 2", quit);   // a failure to display answers on a later frame
        GameObject* panel = scene.Find("PopupErrorAdsPanel", true);
        ASSERT_TRUE(panel->activeInHierarchy()) << "no video: the error says so";
        const glm::vec2 screen(1080.0f, 1920.0f);
        const UIRect message = UILayout::ScreenRect(*panel, screen);
        const UIRect pressed = UILayout::ScreenRect(*button, screen);
        EXPECT_NEAR(message.center().x, pressed.center().x, 1.0f);
        EXPECT_NEAR(message.center().y, pressed.center().y, 1.0f);
        const Text* text = panel->transform().Find("PopupErrorAdsText")->gameObject().GetComponent<Text>();
        EXPECT_GE(Contrast(text->color, panel->GetComponent<Image>()->color), 4.5);
        EXPECT_EQ(lose->activeInHierarchy(), true) << "the screen stays";
    }
}
