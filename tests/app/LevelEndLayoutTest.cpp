// Every screen laid out for a finger on the screen shapes players hold, in points (1/160 inch, a
// CSS pixel on the page): with the banner up (and the medium rectangle where the screen has one)
// every button is at least 44 points each way, 8 points from the next button and 16 from the ads,
// the screen's edge and its safe area; no label lies under an ad, on a button, on another label or,
// over the play area, on the in-level display's top bar; captions fit their buttons and words their
// places. The runner's `rect` answers where a widget is, in the pixels of `touch`, with the
// screen's pixels per point.
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "app/RunnerSession.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UILayout.h"
#include "engine/ScratchDirectory.h"
#include "ui/MenuMessage.h"
#include "ui/VideoButton.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <string>
#include <vector>

namespace {
// A screen's size in points and its pixels per point.
struct Shape {
    int width;
    int height;
    float scale;
    std::string Name() const {
        std::string scaleText = std::to_string(scale);
        scaleText.erase(scaleText.find_last_not_of('0') + 1);
        if (scaleText.back() == '.') scaleText.pop_back();
        return std::to_string(width) + "x" + std::to_string(height) + "@" + scaleText;
    }
    int PixelWidth() const { return static_cast<int>(std::lround(static_cast<float>(width) * scale)); }
    int PixelHeight() const { return static_cast<int>(std::lround(static_cast<float>(height) * scale)); }
};

const Shape SHAPES[] = {
    {360, 640, 2.0f},
    {375, 667, 2.0f},
    {390, 844, 3.0f},
    {412, 915, 2.0f},
    {820, 1180, 2.0f},
    {1024, 768, 1.5f},
    {1920, 1080, 1.0f},
    {2340, 1080, 1.0f},
    {2048, 1536, 2.0f},
    // Phones held sideways: 1920 x 1080 and 2340 x 1080 pixels at three a point.
    {640, 360, 3.0f},
    {780, 360, 3.0f},
};

constexpr float LEAST_TARGET = 44.0f;  // points
constexpr float BUTTON_GAP = 8.0f;
constexpr float CLEARANCE = 16.0f;

bool Overlap(const UIRect& a, const UIRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// How far apart two rectangles are along the axis that parts them most (negative: they overlap).
float Apart(const UIRect& a, const UIRect& b) {
    return std::max({b.min.x - a.max.x, a.min.x - b.max.x, b.min.y - a.max.y, a.min.y - b.max.y});
}

std::string Describe(const UIRect& r) {
    return "[" + std::to_string(r.min.x) + "," + std::to_string(r.min.y) + " - " + std::to_string(r.max.x) + "," +
           std::to_string(r.max.y) + "]";
}

struct Widget {
    std::string name;
    UIRect rect;
};

float Letters(const std::string& text) {
    return static_cast<float>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// About how wide a line is, in font sizes: bold capitals and digits take 0.7 of it, small letters
// 0.6, spaces and stops 0.35.
float Ems(const std::string& text) {
    float ems = 0.0f;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
        ems += std::islower(static_cast<unsigned char>(c)) ? 0.6f : std::isalnum(static_cast<unsigned char>(c)) ? 0.7f : 0.35f;
    }
    return ems;
}

// Where a label's letters lie in its rectangle: a line of its font size (bold capitals are about
// 0.7 of it wide), placed by its alignment. Pixels.
UIRect Letters(const Text& text, const UIRect& rect, float pixelsPerUnit) {
    const float size = text.fontSize * pixelsPerUnit;
    const glm::vec2 extent{std::min(rect.size().x, 0.7f * size * Letters(text.text)), std::min(rect.size().y, 1.2f * size)};
    const int align = static_cast<int>(text.alignment);
    const float fx = static_cast<float>(align % 3) * 0.5f;         // left, centre, right
    const float fy = 1.0f - static_cast<float>(align / 3) * 0.5f;  // upper, middle, lower
    const glm::vec2 min{rect.min.x + (rect.size().x - extent.x) * fx, rect.min.y + (rect.size().y - extent.y) * fy};
    return {min, min + extent};
}

float PixelsPerUnit(const GameObject& object, const glm::vec2& screen) {
    const Canvas* canvas = UILayout::RootCanvas(object);
    return canvas ? UILayout::ScaleFactor(*canvas, screen) : 1.0f;
}

// The active buttons (and switches) and labels under the screen, as the screen shows them now:
// labels by where their letters lie; a button's caption is held against the button.
void Gather(const Transform& parent, const glm::vec2& screen, std::vector<Widget>& buttons, std::vector<Widget>& labels,
            std::vector<std::string>* captionsTooWide = nullptr) {
    for (const Transform* child : parent.children()) {
        const GameObject& object = child->gameObject();
        if (!object.activeInHierarchy()) continue;
        const UIRect rect = UILayout::ScreenRect(object, screen);
        if (object.GetComponent<Button>() || object.GetComponent<Toggle>()) {
            buttons.push_back({object.name, rect});
            if (!captionsTooWide) continue;
            for (const Transform* inner : child->children()) {
                const Text* caption = inner->gameObject().GetComponent<Text>();
                if (!caption || !inner->gameObject().activeInHierarchy() || caption->text.empty()) continue;
                const float letters = 0.7f * caption->fontSize * PixelsPerUnit(inner->gameObject(), screen) *
                                      object.transform().localScale().x * Letters(caption->text);
                if (letters > rect.size().x * 0.95f) {
                    captionsTooWide->push_back(object.name + " \"" + caption->text + "\" fills its button");
                }
            }
            continue;
        }
        if (const Text* text = object.GetComponent<Text>(); text && !text->text.empty()) {
            const float scale = rect.size().x / std::max(1e-6f, UILayout::RectSize(object, screen).x);
            labels.push_back({object.name, Letters(*text, rect, scale)});
            // A word runs out of its place into its neighbours' (a line does not wrap).
            if (captionsTooWide && text->fontSize * scale * Ems(text->text) > rect.size().x * 1.05f) {
                captionsTooWide->push_back(object.name + " \"" + text->text + "\" runs past its place");
            }
        }
        Gather(*child, screen, buttons, labels, captionsTooWide);
    }
}

// The in-level display's widgets in the upper half of the screen: its top bar.
std::vector<Widget> TopBar(Scene& scene, const glm::vec2& screen) {
    std::vector<Widget> bar;
    const GameObject* display = scene.Find("InLevelDisplay", true);
    const Transform* area = display ? display->transform().Find("SafeArea") : nullptr;
    if (!display || !display->activeInHierarchy() || !area) return bar;
    for (const Transform* child : area->children()) {
        const GameObject& widget = child->gameObject();
        const RectTransform* rect = widget.GetComponent<RectTransform>();
        if (!widget.activeInHierarchy() || !rect || rect->anchorMin != rect->anchorMax) continue;
        const UIRect r = UILayout::ScreenRect(widget, screen);
        if (r.center().y > screen.y * 0.5f) bar.push_back({widget.name, r});
    }
    return bar;
}

struct Ads {
    std::vector<UIRect> views;  // pixels
};

// The screen under `root` holds what a finger needs, on a screen of this shape.
void ExpectFitForAFinger(Scene& scene, const GameObject& root, const Shape& shape, const std::vector<UIRect>& ads, bool overPlay,
                         const std::string& where, std::size_t leastButtons) {
    const glm::vec2 screen(static_cast<float>(shape.PixelWidth()), static_cast<float>(shape.PixelHeight()));
    const float pt = shape.scale;
    std::vector<Widget> buttons;
    std::vector<Widget> labels;
    std::vector<std::string> tooWide;
    Gather(root.transform(), screen, buttons, labels, &tooWide);
    ASSERT_GE(buttons.size(), leastButtons) << where;
    for (const std::string& caption : tooWide) ADD_FAILURE() << where << caption;
    const ScreenRect& safe = scene.GetService<Screen>()->safeArea();
    const UIRect inside{safe.min + glm::vec2(CLEARANCE * pt), safe.max - glm::vec2(CLEARANCE * pt)};
    const std::vector<Widget> topBar = overPlay ? TopBar(scene, screen) : std::vector<Widget>{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const UIRect& b = buttons[i].rect;
        const std::string name = where + buttons[i].name + " " + Describe(b);
        EXPECT_GE(b.size().x, LEAST_TARGET * pt - 0.01f) << name << " is too narrow";
        EXPECT_GE(b.size().y, LEAST_TARGET * pt - 0.01f) << name << " is too low";
        EXPECT_TRUE(b.min.x >= inside.min.x - 0.01f && b.min.y >= inside.min.y - 0.01f && b.max.x <= inside.max.x + 0.01f &&
                    b.max.y <= inside.max.y + 0.01f)
            << name << " is within 16 points of the edge " << Describe(inside);
        for (const UIRect& ad : ads) EXPECT_GE(Apart(b, ad), CLEARANCE * pt - 0.01f) << name << " near an ad " << Describe(ad);
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            EXPECT_GE(Apart(b, buttons[j].rect), BUTTON_GAP * pt - 0.01f)
                << name << " near " << buttons[j].name << " " << Describe(buttons[j].rect);
        }
        for (const Widget& bar : topBar) EXPECT_FALSE(Overlap(b, bar.rect)) << name << " on the top bar's " << bar.name;
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string name = where + labels[i].name + " " + Describe(labels[i].rect);
        for (const UIRect& ad : ads) EXPECT_FALSE(Overlap(labels[i].rect, ad)) << name << " under an ad";
        for (const Widget& button : buttons) EXPECT_FALSE(Overlap(labels[i].rect, button.rect)) << name << " on " << button.name;
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            EXPECT_FALSE(Overlap(labels[i].rect, labels[j].rect))
                << name << " on " << labels[j].name << " " << Describe(labels[j].rect);
        }
        for (const Widget& bar : topBar)
            EXPECT_FALSE(Overlap(labels[i].rect, bar.rect)) << name << " on the top bar's " << bar.name;
    }
}

RunnerOptions OnShape(const Shape& shape) {
    RunnerOptions options;
    options.game.screenWidth = shape.PixelWidth();
    options.game.screenHeight = shape.PixelHeight();
    options.game.pixelsPerPoint = shape.scale;
    return options;
}
}  // namespace

// The screens a player goes through, reached as a player reaches them (each press must find its
// button under a finger), on every shape: the main menu, the level selection on each of its
// tabs, a level in play, its pause panel, the shop, the settings, the level-end screens and the
// popups with their ads.
TEST(ScreenLayout, EveryScreenKeepsItsButtonsBigApartAndClearOfTheAdsAndEdgesOnEveryShape) {
    struct Case {
        const char* screen;              // the root gathered
        std::vector<std::string> steps;  // from the main menu after the start-up
        std::size_t leastButtons;
        bool mrec;      // the screen shows the medium rectangle
        bool overPlay;  // drawn over the level, its top bar dimmed behind
    };
    const std::vector<Case> cases{
        {"MainMenu", {}, 4, false, false},
        {"MainMenu", {"tell files"}, 4, false, false},
        {"LevelSelection", {"press Levels", "wait 1", "press LevelTabEasy", "wait 1"}, 14, false, false},
        {"LevelSelection", {"press Levels", "wait 1", "press LevelTabMedium", "wait 1"}, 24, false, false},
        {"LevelSelection", {"press Levels", "wait 1", "press LevelTabHard", "wait 1"}, 34, false, false},
        {"InLevelDisplay", {"press Play", "wait 3"}, 1, false, false},
        {"InLevelDisplay", {"press Play", "wait 3", "press PauseButton", "wait 1"}, 3, false, false},
        {"InLevelDisplay", {"press Daily", "wait 3"}, 1, false, false},  // a word in the level's place
        {"SkinShop", {"press Skins", "wait 1"}, 5, false, false},
        {"SettingsScreen", {"press Settings", "wait 1"}, 3, false, false},
        {"UIWin", {"press Play", "wait 3", "show UIWin", "wait 1"}, 4, true, true},
        {"UILose", {"press Play", "wait 3", "show UILose", "wait 1"}, 2, true, true},
        {"PopupRankUp", {"press Play", "wait 3", "show PopupRankUp", "wait 1.5"}, 1, true, true},
        {"PopupGoldBox", {"press Play", "wait 3", "show PopupGoldBox", "wait 1.5"}, 2, true, true},
        {"PopupRating", {"press Play", "wait 3", "show PopupRating", "wait 1"}, 6, false, true},
    };
    for (const Shape& shape : SHAPES) {
        for (const Case& c : cases) {
            RunnerSession session(OnShape(shape));
            session.Must("wait 3");  // the start-up is over and the banner is up
            Scene& scene = session.scene();
            std::string where = shape.Name() + " " + c.screen;
            for (const std::string& step : c.steps) {
                if (step == "tell files") {
                    // The main menu's longest message: files of both kinds the game could not read.
                    MenuMessage* message = scene.FindObjectOfType<MenuMessage>();
                    ASSERT_NE(message, nullptr);
                    const std::vector<UnreadableFiles::File> files{{UnreadableFiles::Kind::Levels, "levels.txt: Permission denied"},
                                                                   {UnreadableFiles::Kind::Settings, "sdk.json: Permission denied"}};
                    message->Show(MenuMessage::NoticeFor(files), MenuMessage::ReasonFor(files));
                } else if (step.rfind("show ", 0) == 0) {
                    // A screen the game opens by itself; opened directly here.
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
            banner->SetActive(true);  // the worst case: both ads up at once
            session.Must("frames 1");
            ASSERT_EQ(mrec->activeInHierarchy(), c.mrec) << where;
            const glm::vec2 screen(static_cast<float>(shape.PixelWidth()), static_cast<float>(shape.PixelHeight()));
            std::vector<UIRect> ads{UILayout::ScreenRect(*banner, screen)};
            EXPECT_NEAR(ads[0].size().x, 320.0f * shape.scale, 0.5f) << where << ": the banner keeps its points";
            EXPECT_NEAR(ads[0].size().y, 50.0f * shape.scale, 0.5f) << where << ": the banner keeps its points";
            if (c.mrec) ads.push_back(UILayout::ScreenRect(*mrec, screen));
            ExpectFitForAFinger(scene, *root, shape, ads, c.overPlay, where + ": ", c.leastButtons);
        }
    }
}

// The level-end screens during their pop-in stay clear of the ads too; and with no medium
// rectangle loaded they close up: titles and buttons meet where it would be, with no hole
// between them, and still hold what a finger needs.
TEST(LevelEndLayout, ScreensStayClearWhilePoppingInAndCloseUpWithoutAMediumRectangle) {
    for (const Shape& shape : SHAPES) {
        for (const float fill : {1.0f, 0.0f}) {
            RunnerOptions options = OnShape(shape);
            options.game.sdk.adsFill = fill;
            RunnerSession session(options);
            session.Must("wait 3");
            Scene& scene = session.scene();
            const glm::vec2 screen(static_cast<float>(shape.PixelWidth()), static_cast<float>(shape.PixelHeight()));
            for (const char* name : {"UIWin", "UILose", "PopupGoldBox"}) {
                const std::string where = shape.Name() + " " + name + (fill > 0.0f ? "" : " without ads");
                GameObject* root = scene.Find(name, true);
                GameObject* mrec = scene.Find("AdMrec", true);
                GameObject* banner = scene.Find("AdBanner", true);
                ASSERT_TRUE(root && mrec && banner);
                root->SetActive(true);
                banner->SetActive(true);  // its place is kept either way
                session.Must("frames 2");
                ASSERT_EQ(mrec->activeInHierarchy(), fill > 0.0f) << where;
                std::vector<UIRect> ads{UILayout::ScreenRect(*banner, screen)};
                if (fill > 0.0f) ads.push_back(UILayout::ScreenRect(*mrec, screen));
                std::vector<Widget> buttons;
                std::vector<Widget> labels;
                Gather(root->transform(), screen, buttons, labels);
                for (const Widget& w : buttons) {
                    for (const UIRect& ad : ads)
                        EXPECT_FALSE(Overlap(w.rect, ad)) << where << " pop-in: " << w.name << " under an ad";
                }
                for (const Widget& w : labels) {
                    for (const UIRect& ad : ads)
                        EXPECT_FALSE(Overlap(w.rect, ad)) << where << " pop-in: " << w.name << " under an ad";
                }
                session.Must("wait 1");
                ExpectFitForAFinger(scene, *root, shape, ads, true, where + ": ", 2);
                if (fill == 0.0f) {
                    // The nearest title over the buttons and the highest button under the titles
                    // (side by side they share the middle of the screen's height).
                    buttons.clear();
                    labels.clear();
                    Gather(root->transform(), screen, buttons, labels);
                    float labelsBottom = screen.y;
                    float buttonsTop = 0.0f;
                    for (const Widget& w : labels) labelsBottom = std::min(labelsBottom, w.rect.min.y);
                    for (const Widget& w : buttons) buttonsTop = std::max(buttonsTop, w.rect.max.y);
                    if (buttonsTop < labelsBottom) {
                        EXPECT_LE(labelsBottom - buttonsTop, 60.0f * shape.scale) << where << ": a hole between titles and buttons";
                    }
                }
                root->SetActive(false);
            }
        }
    }
}

// `rect NAME` answers the widget's rectangle in the pixels of `touch` (origin top left) and the
// screen's pixels per point; an ad view too; a name not on view is an error.
TEST(ScreenLayout, RectAnswersWhereAWidgetIsInTouchPixelsWithThePointScale) {
    const Shape shape{390, 844, 3.0f};
    RunnerSession session(OnShape(shape));
    session.Must("wait 3");
    const auto play = session.Must("rect Play");
    const auto where = session.Must("where Play");
    EXPECT_EQ(play["scale"], 3.0);
    EXPECT_NEAR(play["x"].get<double>() + play["w"].get<double>() * 0.5, where["x"].get<double>(), 0.5);
    EXPECT_NEAR(play["y"].get<double>() + play["h"].get<double>() * 0.5, where["y"].get<double>(), 0.5);
    const auto banner = session.Must("rect AdBanner");
    EXPECT_NEAR(banner["w"].get<double>(), 320.0 * 3.0, 0.5);
    EXPECT_NEAR(banner["h"].get<double>(), 50.0 * 3.0, 0.5);
    EXPECT_NEAR(banner["y"].get<double>() + banner["h"].get<double>(), 844.0 * 3.0, 0.5) << "at the bottom";
    EXPECT_FALSE(session.Do("rect WinNext")["ok"]) << "not on view";
    EXPECT_FALSE(session.Do("rect NoSuchWidget")["ok"]);
    EXPECT_FALSE(session.Do("rect")["ok"]);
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
        ExpectFitForAFinger(scene, *root, Shape{1920, 1080, 1.0f}, {UILayout::ScreenRect(*banner, sideways)}, false,
                            std::string(screenName) + " turned: ", upright.size());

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
        runner.Execute("frames 2", quit);  // a failure to display answers on a later frame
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
