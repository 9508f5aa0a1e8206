/*
 * Builds the level selection screen and leaves it inactive. BuildLevelSelection makes the screen
 * and its header, stores the item template with the scene, then builds three tabs through BuildTab
 * and wires a tab button to each. BuildLevelItem is not called directly: it travels inside the
 * template, which each TabLevelController gets along with the grid to fill and a current-level
 * button. Portrait places are given as widgets are made, and ShapeLayout is told the landscape
 * ones beside them. The index 0 to 2 links a band's setup, caption, button image and tab, so those
 * lists must keep one order.
 */
#include "app/LevelSelectionScreen.h"

#include "app/SceneTemplates.h"
#include "app/ScreenWidgets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "progression/GameEvents.h"
#include "ui/FadeInColor.h"
#include "ui/LevelItem.h"
#include "ui/TabLevelController.h"
#include "ui/UIController.h"
#include "ui/UILevelSelectionController.h"

#include <array>
#include <memory>
#include <string>

namespace {
constexpr int LEVEL_SELECTION_ORDER = 30;  // over the main menu, under the level-end screens
constexpr float ITEM_SIZE = 156.0f;
constexpr float ITEM_GAP = 30.0f;  // 8 points on the smallest phone, sideways too
constexpr int ITEM_COLUMNS = 5;
const glm::vec4 DONE_COLOR{0.20f, 0.55f, 0.36f, 1.0f};
const glm::vec4 LOCK_COLOR{0.12f, 0.15f, 0.22f, 1.0f};

// A padlock: a ring for the shackle with the body over its lower half.
void Padlock(Scene& scene, Transform& parent) {
    ScreenWidgets::Fill(ScreenWidgets::Widget(scene, parent, "Shackle", {{0.5f, 0.5f}, {0.0f, -36.0f}, {30.0f, 34.0f}}),
                        UiColors::TEXT_MUTED, ImageShape::Circle);
    // The hole is a smaller disc in the lock face's own colour, so it must be made after the
    // shackle and change with LOCK_COLOR. The sizes leave a ring of even thickness: (30 - 16) / 2
    // = 7 units at the sides and (34 - 20) / 2 = 7 at the top.
    ScreenWidgets::Fill(ScreenWidgets::Widget(scene, parent, "ShackleHole", {{0.5f, 0.5f}, {0.0f, -36.0f}, {16.0f, 20.0f}}),
                        LOCK_COLOR, ImageShape::Circle);
    ScreenWidgets::Fill(ScreenWidgets::Widget(scene, parent, "Body", {{0.5f, 0.5f}, {0.0f, -54.0f}, {44.0f, 30.0f}}),
                        UiColors::TEXT_MUTED, ImageShape::RoundedRect, 8.0f);
}

// A level item: a button whose three faces lie under its number. Done is green with a gold
// star under the number, play is the boxes' orange with a light ring round it, lock is dark
// with a padlock under the number.
void BuildLevelItem(GameObject& root) {
    // All that the item needs is reached through root, the one argument a template's builder gets,
    // so the same function serves for every item.
    Scene& scene = root.scene();
    Transform& item = root.transform();
    root.AddComponent<RectTransform>()->sizeDelta = glm::vec2(ITEM_SIZE);
    ScreenWidgets::Fill(root, glm::vec4(0.0f), ImageShape::RoundedRect, 36.0f, true);  // catches the finger
    Button* button = root.AddComponent<Button>();
    LevelItem* level = root.AddComponent<LevelItem>();
    level->button = button;
    button->onClick.Add([level] { level->OnClickPlay(); }, level);

    GameObject& done = ScreenWidgets::Stretched(scene, item, "Done");
    ScreenWidgets::Fill(done, DONE_COLOR, ImageShape::RoundedRect, 36.0f);
    ScreenWidgets::Label(scene, done.transform(), "Star", "\u2605", 40.0f, UiColors::GOLD,
                         {{0.5f, 0.0f}, {0.0f, 30.0f}, {60.0f, 44.0f}});

    GameObject& play = ScreenWidgets::Stretched(scene, item, "Play");
    ScreenWidgets::Fill(play, UiColors::ACCENT_LIGHT, ImageShape::RoundedRect, 40.0f);
    // At 156 - 16 = 140 units the inner face leaves an 8-unit ring on each side. Its corner radius
    // is smaller by the same 8, 32 against 40, so the ring keeps its width round the corners.
    GameObject& inner =
        ScreenWidgets::Widget(scene, play.transform(), "Inner", {{0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(ITEM_SIZE - 16.0f)});
    ScreenWidgets::Fill(inner, UiColors::ACCENT, ImageShape::RoundedRect, 32.0f);

    GameObject& lock = ScreenWidgets::Stretched(scene, item, "Lock");
    ScreenWidgets::Fill(lock, LOCK_COLOR, ImageShape::RoundedRect, 36.0f);
    Padlock(scene, lock.transform());

    // LevelItem gets all three faces to choose from; none is hidden at this point.
    level->groupDone = &done;
    level->groupPlay = &play;
    level->groupLock = &lock;
    // Made after the faces so that the number lies over whichever of them shows; its text starts
    // empty.
    level->lblLevel = &ScreenWidgets::Label(scene, item, "Number", "", 60.0f, UiColors::TEXT,
                                            {{0.5f, 0.5f}, {0.0f, 14.0f}, {ITEM_SIZE, 80.0f}});
}

// One band of levels. rows counts portrait rows of ITEM_COLUMNS items, so it also fixes the band's
// size: 2, 4 and 6 rows give 10, 20 and 30 levels.
struct TabSetup {
    const char* name;  // Easy, Medium, Hard
    int rows;
    int landscapeColumns;  // so no band needs more than five rows sideways
};

// Sideways the screen reads as two columns: the title, the tabs and the current-level button on
// the left, the band's grid (a little smaller) on the right, all clear of the banner.
constexpr float SIDE_COLUMN_X = -560.0f;
// The grid is centred here sideways. Hard, the widest, has 6 columns of 186 units, 1116 in all or
// 948.6 after scaling, so its left edge lies near 400 - 474 = -74.
constexpr float SIDE_GRID_X = 400.0f;
constexpr float SIDE_GRID_SCALE = 0.85f;

TabLevelController& BuildTab(Scene& scene, Transform& parent, const TabSetup& setup, const Template& itemTemplate,
                             ShapeLayout& shape) {
    GameObject& tab = ScreenWidgets::Stretched(scene, parent, std::string("LevelsTab") + setup.name);
    TabLevelController& controller = *tab.AddComponent<TabLevelController>();
    // Only the address is kept, so the template has to outlive the tab.
    controller.levelItemTemplate = &itemTemplate;

    // The grid hangs from just under the tab buttons.
    const float height = static_cast<float>(setup.rows) * (ITEM_SIZE + ITEM_GAP);
    // Each row counts with its gap, 156 + 30 = 186 units, so Easy is 372 high and Hard 1116. The
    // pivot on the top edge lets the grid grow downwards only. Five columns need 5 * 156 + 4 * 30
    // = 900 of the 960 units of width.
    GameObject& grid =
        ScreenWidgets::Widget(scene, tab.transform(), "Grid", {{0.5f, 1.0f}, {0.0f, -420.0f}, {960.0f, height}, {0.5f, 1.0f}});
    GridLayout& layout = *grid.AddComponent<GridLayout>();
    layout.cellSize = glm::vec2(ITEM_SIZE);
    layout.spacing = glm::vec2(ITEM_GAP);
    layout.columns = ITEM_COLUMNS;
    controller.content = &grid.transform();
    const int items = setup.rows * ITEM_COLUMNS;
    // Rounds up so that a part-filled last row still gets its height: Hard's 30 items in 6 columns
    // give (30 + 5) / 6 = 5 rows, Medium's 20 in 5 give 24 / 5 = 4.
    const int sideRows = (items + setup.landscapeColumns - 1) / setup.landscapeColumns;
    shape.Landscape(*grid.GetComponent<RectTransform>(), {{0.5f, 1.0f},
                                                          {SIDE_GRID_X, -60.0f},
                                                          {static_cast<float>(setup.landscapeColumns) * (ITEM_SIZE + ITEM_GAP),
                                                           static_cast<float>(sideRows) * (ITEM_SIZE + ITEM_GAP)},
                                                          {0.5f, 1.0f},
                                                          SIDE_GRID_SCALE});
    // Goes with the landscape size above, which was worked out for this number of columns; change
    // the two together.
    shape.LandscapeColumns(layout, setup.landscapeColumns);

    Button& current = ScreenWidgets::MakeButton(scene, tab.transform(), std::string("LevelCurrent") + setup.name,
                                                {{0.5f, 0.0f}, {0.0f, 295.0f}, {620.0f, 150.0f}}, UiColors::PLAY,
                                                ImageShape::RoundedRect, 75.0f, "", 0.0f, nullptr);
    // The listener holds a Ref and tests it at each press, so a press after the controller is gone
    // does nothing.
    const Ref<TabLevelController> target = &controller;
    current.onClick.Add([target] {
        if (target) target->OnClickPlayCurrentLevel();
    });
    controller.buttonCurrentLevel = &current.gameObject();
    shape.Landscape(*current.gameObject().GetComponent<RectTransform>(), {{0.5f, 0.0f}, {SIDE_COLUMN_X, 275.0f}, {620.0f, 150.0f}});
    // Each time the tab shows, the button fades in and takes no press until its fade begins.
    FadeInColor& fade = *current.gameObject().AddComponent<FadeInColor>();
    fade.image = current.gameObject().GetComponent<Image>();
    // The button is fully shown 0.25 + 0.3 = 0.55 seconds after its tab appears.
    fade.delay = 0.25f;
    fade.duration = 0.3f;
    // The button was made with an empty caption because the controller needs a label of its own to
    // write the current level in.
    controller.lblCurrentLevel = &ScreenWidgets::Label(scene, current.transform(), "CurrentLevelCaption", "", 64.0f,
                                                       UiColors::TEXT, {{0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 120.0f}});
    return controller;
}
}  // namespace

GameObject& BuildLevelSelection(Scene& scene, UIController& navigation) {
    const ScreenWidgets::Screen screen =
        ScreenWidgets::MakeScreen(scene, "LevelSelection", LEVEL_SELECTION_ORDER, UiColors::BACKGROUND);
    // Hidden before the controller is added, so its fields and tabs are filled in while the screen
    // is inactive.
    screen.root->SetActive(false);
    UILevelSelectionController& selection = *screen.root->AddComponent<UILevelSelectionController>();
    selection.screenRect = screen.slide;
    selection.slideGuard = screen.slideGuard;
    selection.tabColor = UiColors::PANEL;
    selection.selectedTabColor = UiColors::ACCENT;
    Transform& content = *screen.content;

    const Ref<UIController> nav = &navigation;
    ScreenWidgets::MakeButton(scene, content, "LevelSelectionBack", {{0.0f, 1.0f}, {56.0f, -64.0f}, {132.0f, 132.0f}, {0.0f, 1.0f}},
                              UiColors::PANEL, ImageShape::Circle, 0.0f, "\u2190", 80.0f, [nav] {
                                  if (nav) nav->OnClickBack();
                              });
    ShapeLayout& shape = *screen.shape;
    Text& title = ScreenWidgets::Label(scene, content, "LevelSelectionTitle", "LEVELS", 96.0f, UiColors::TEXT,
                                       {{0.5f, 1.0f}, {0.0f, -130.0f}, {600.0f, 120.0f}});
    shape.Landscape(*title.gameObject().GetComponent<RectTransform>(),
                    {{0.5f, 1.0f}, {SIDE_COLUMN_X + 60.0f, -130.0f}, {400.0f, 120.0f}});

    SceneTemplates* kept = scene.GetService<SceneTemplates>();
    // The tabs keep the template's address after this function returns, so it lives in a scene
    // service; a local would leave them pointing at nothing. An existing service is used again and
    // only its levelItem replaced.
    if (!kept) kept = &scene.AddService<SceneTemplates>();
    kept->levelItem = Template{"LevelItem", BuildLevelItem};
    const Template& templates = kept->levelItem;
    // Rows times five must agree with the captions below: 10 levels for 1-10, 20 for 11-30 and 30
    // for 31-60.
    const std::array<TabSetup, 3> setups{TabSetup{"Easy", 2, 5}, TabSetup{"Medium", 4, 5}, TabSetup{"Hard", 6, 6}};
    const std::array<const char*, 3> captions{"1-10", "11-30", "31-60"};
    std::array<TabLevelController*, 3> tabs{};
    for (std::size_t i = 0; i < setups.size(); ++i) {
        tabs[i] = &BuildTab(scene, content, setups[i], templates, shape);
        // The listener captures its own copy of the index, so each button keeps its tab after the
        // loop has moved on.
        const int index = static_cast<int>(i);
        const Ref<UILevelSelectionController> target = &selection;
        // In portrait the buttons stand side by side at x = -330, 0 and 330; being 300 wide, they
        // leave 30 units between them.
        Button& tab =
            ScreenWidgets::MakeButton(scene, content, std::string("LevelTab") + setups[i].name,
                                      {{0.5f, 1.0f}, {(static_cast<float>(index) - 1.0f) * 330.0f, -290.0f}, {300.0f, 132.0f}},
                                      UiColors::PANEL, ImageShape::RoundedRect, 55.0f, captions[i], 50.0f, [target, index] {
                                          if (target) target->ShowTab(index);
                                          // Raised after the tab is switched, and also when the
                                          // controller is gone, as it stands outside the test.
                                          GameEvents::UIButtonPressed.Raise();
                                      });
        selection.tabButtonImages[i] = tab.gameObject().GetComponent<Image>();
        // Sideways the same buttons form a column at y = -300, -460 and -620, with 160 - 132 = 28
        // units between them.
        shape.Landscape(*tab.gameObject().GetComponent<RectTransform>(),
                        {{0.5f, 1.0f}, {SIDE_COLUMN_X, -300.0f - static_cast<float>(index) * 160.0f}, {300.0f, 132.0f}});
    }
    selection.tabLevelEasy = tabs[0];
    selection.tabLevelMedium = tabs[1];
    selection.tabLevelHard = tabs[2];
    return *screen.root;
}
