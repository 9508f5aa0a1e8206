#include "app/SkinShopScreen.h"

#include "app/BoxLooks.h"
#include "app/SceneTemplates.h"
#include "app/ScreenWidgets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "progression/GameEvents.h"
#include "ui/SkinItem.h"
#include "ui/TabSkinController.h"
#include "ui/UIController.h"
#include "ui/UISkinShopController.h"

#include <string>
#include <vector>

namespace {
constexpr int SHOP_ORDER = 30;  // over the main menu, under the level-end screens
constexpr float ITEM_SIZE = 200.0f;
// A frame reaches 11 units past its item on each side, so a gap of 22 or less would make the
// frames of two neighbours touch.
constexpr float ITEM_GAP = 36.0f;
// Four items and three gaps take 4 * 200 + 3 * 36 = 908 units, which fits the grid's width of 960.
constexpr int ITEM_COLUMNS = 4;
// Only sizes the grid's rectangle; the layout itself is told the columns, not the rows.
constexpr int ITEM_ROWS = 3;
const glm::vec4 ITEM_FACE{0.17f, 0.21f, 0.31f, 1.0f};
const glm::vec4 MYSTERY_FACE{0.11f, 0.13f, 0.20f, 1.0f};
const glm::vec4 FRAME{1.0f, 0.80f, 0.26f, 1.0f};

// The common part of an item: the frame behind the face, the face, the icon group (filled by
// the caller) and the mystery face over it.
SkinItem& BuildItem(GameObject& root, Transform*& iconGroup) {
    Scene& scene = root.scene();
    root.AddComponent<RectTransform>()->sizeDelta = glm::vec2(ITEM_SIZE);
    ScreenWidgets::Fill(root, glm::vec4(0.0f), ImageShape::RoundedRect, 36.0f, true);  // catches the finger
    Button* button = root.AddComponent<Button>();
    SkinItem* item = root.AddComponent<SkinItem>();
    item->button = button;
    button->onClick.Add([item] { item->OnClickSelect(); }, item);

    GameObject& border =
        ScreenWidgets::Widget(scene, root.transform(), "Frame", {{0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(ITEM_SIZE + 22.0f)});
    ScreenWidgets::Fill(border, FRAME, ImageShape::RoundedRect, 46.0f);
    GameObject& face = ScreenWidgets::Stretched(scene, root.transform(), "Face");
    ScreenWidgets::Fill(face, ITEM_FACE, ImageShape::RoundedRect, 36.0f);
    GameObject& icon = ScreenWidgets::Stretched(scene, root.transform(), "Icon");
    item->icon = &ScreenWidgets::Fill(icon, glm::vec4(0.0f), ImageShape::RoundedRect, 36.0f);
    GameObject& mystery = ScreenWidgets::Stretched(scene, root.transform(), "Mystery");
    ScreenWidgets::Fill(mystery, MYSTERY_FACE, ImageShape::RoundedRect, 36.0f);
    ScreenWidgets::Label(scene, mystery.transform(), "Question", "?", 110.0f, UiColors::TEXT_MUTED,
                         {{0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(ITEM_SIZE)});
    item->groupIcon = &icon;
    item->groupMystery = &mystery;
    item->border = &border;
    iconGroup = &icon.transform();
    return *item;
}

// Adds one white shape to the icon and appends it to iconParts. The order of the calls is
// therefore the order of the parts, and it has to follow the colour lists made by SkinIcons and
// TrailIcons.
Image& IconPart(SkinItem& item, Transform& parent, const char* name, glm::vec2 position, glm::vec2 size, ImageShape shape,
                float corner = 0.0f) {
    Image& part = ScreenWidgets::Fill(ScreenWidgets::Widget(item.scene(), parent, name, {{0.5f, 0.5f}, position, size}),
                                      glm::vec4(1.0f), shape, corner);
    item.iconParts.emplace_back(&part);
    return part;
}

// A skin's icon: a box in the skin's colour with a face in its second colour and a mark.
void BuildSkinItem(GameObject& root) {
    Transform* icon = nullptr;
    SkinItem& item = BuildItem(root, icon);
    // Three parts for the three colours of SkinIcons: the box lines up with the darkened first
    // colour, the face with the first colour itself and the mark with the second.
    IconPart(item, *icon, "Box", {0.0f, 0.0f}, {128.0f, 128.0f}, ImageShape::RoundedRect, 30.0f);
    IconPart(item, *icon, "BoxFace", {0.0f, 0.0f}, {90.0f, 90.0f}, ImageShape::RoundedRect, 20.0f);
    IconPart(item, *icon, "Mark", {0.0f, 0.0f}, {34.0f, 34.0f}, ImageShape::Circle);
}

// A trail's icon: a little box and, behind it, pieces in the trail's colours, growing smaller.
void BuildTrailItem(GameObject& root) {
    Transform* icon = nullptr;
    SkinItem& item = BuildItem(root, icon);
    const float sizes[] = {42.0f, 32.0f, 24.0f, 18.0f};
    for (int i = 0; i < 4; ++i) {
        const auto index = static_cast<float>(i);
        IconPart(item, *icon, "Piece", {16.0f - 30.0f * index, -16.0f - 21.0f * index}, glm::vec2(sizes[i]), ImageShape::Circle);
    }
    Image& box =
        ScreenWidgets::Fill(ScreenWidgets::Widget(item.scene(), *icon, "Box", {{0.5f, 0.5f}, {42.0f, 37.0f}, {68.0f, 68.0f}}),
                            UiColors::TEXT, ImageShape::RoundedRect, 16.0f);
    (void)box;
}

// Scales only red, green and blue and keeps the alpha: (1.0, 0.8, 0.2, 1.0) becomes (0.7, 0.56,
// 0.14, 1.0).
glm::vec4 Darker(const glm::vec4& color) { return {glm::vec3(color) * 0.7f, color.a}; }

// One list per look, in the order of SkinLooks. A look without variants uses its material's
// colour; with fewer than two variants the second colour is the darkened first, so the mark
// matches the box. Variants after the second don't show in the icon.
std::vector<std::vector<glm::vec4>> SkinIcons() {
    std::vector<std::vector<glm::vec4>> icons;
    for (const SkinLook& look : SkinLooks()) {
        const glm::vec4 first = look.variants.empty() ? look.material.color : look.variants.front().color;
        const glm::vec4 second = look.variants.size() > 1 ? look.variants[1].color : Darker(first);
        icons.push_back({Darker(first), first, second});
    }
    return icons;
}

std::vector<std::vector<glm::vec4>> TrailIcons() {
    std::vector<std::vector<glm::vec4>> icons;
    for (const TrailLook& look : TrailLooks()) {
        std::vector<glm::vec4> colors;
        // Repeats a short palette until there are four colours, so two colours A and B give A, B,
        // A, B; a longer palette is cut after its fourth. The palette's size is the divisor, so a
        // look needs at least one colour.
        for (std::size_t i = 0; i < 4; ++i) colors.push_back(look.colors[i % look.colors.size()]);
        icons.push_back(std::move(colors));
    }
    return icons;
}

// Sideways the shop reads as two columns: the title, the tabs and the two buy buttons on the
// left, the items (a little smaller) on the right, all clear of the banner.
constexpr float SIDE_COLUMN_X = -540.0f;

TabSkinController& BuildTab(Scene& scene, Transform& parent, const char* name, TypeSkin type, const Template& itemTemplate,
                            const char* prefix, std::vector<std::vector<glm::vec4>> icons, ShapeLayout& shape) {
    GameObject& tab = ScreenWidgets::Stretched(scene, parent, name);
    TabSkinController& controller = *tab.AddComponent<TabSkinController>();
    controller.skinItemTemplate = &itemTemplate;
    controller.typeSkin = type;
    controller.itemNamePrefix = prefix;
    controller.iconColors = std::move(icons);
    const float height = static_cast<float>(ITEM_ROWS) * (ITEM_SIZE + ITEM_GAP);
    GameObject& grid =
        ScreenWidgets::Widget(scene, tab.transform(), "Grid", {{0.5f, 1.0f}, {0.0f, -440.0f}, {960.0f, height}, {0.5f, 1.0f}});
    GridLayout& layout = *grid.AddComponent<GridLayout>();
    layout.cellSize = glm::vec2(ITEM_SIZE);
    layout.spacing = glm::vec2(ITEM_GAP);
    layout.columns = ITEM_COLUMNS;
    controller.content = &grid.transform();
    shape.Landscape(*grid.GetComponent<RectTransform>(), {{0.5f, 1.0f}, {400.0f, -210.0f}, {960.0f, height}, {0.5f, 1.0f}, 0.9f});
    return controller;
}
}  // namespace

GameObject& BuildSkinShop(Scene& scene, UIController& navigation) {
    const ScreenWidgets::Screen screen = ScreenWidgets::MakeScreen(scene, "SkinShop", SHOP_ORDER, UiColors::BACKGROUND);
    screen.root->SetActive(false);
    UISkinShopController& shop = *screen.root->AddComponent<UISkinShopController>();
    shop.screenRect = screen.slide;
    shop.slideGuard = screen.slideGuard;
    Transform& content = *screen.content;

    const Ref<UIController> nav = &navigation;
    ScreenWidgets::MakeButton(scene, content, "ShopBack", {{0.0f, 1.0f}, {56.0f, -64.0f}, {132.0f, 132.0f}, {0.0f, 1.0f}},
                              UiColors::PANEL, ImageShape::Circle, 0.0f, "\u2190", 80.0f, [nav] {
                                  if (nav) nav->OnClickBack();
                              });
    ShapeLayout& shape = *screen.shape;
    Text& title = ScreenWidgets::Label(scene, content, "ShopTitle", "SKINS", 96.0f, UiColors::TEXT,
                                       {{0.5f, 1.0f}, {0.0f, -130.0f}, {600.0f, 120.0f}});
    shape.Landscape(*title.gameObject().GetComponent<RectTransform>(), {{0.5f, 1.0f}, {SIDE_COLUMN_X, -130.0f}, {400.0f, 120.0f}});
    GameObject& coins =
        ScreenWidgets::Widget(scene, content, "ShopCoinBar", {{1.0f, 1.0f}, {-56.0f, -80.0f}, {250.0f, 100.0f}, {1.0f, 1.0f}});
    ScreenWidgets::Fill(coins, UiColors::PANEL, ImageShape::RoundedRect, 50.0f);
    ScreenWidgets::Fill(ScreenWidgets::Widget(scene, coins.transform(), "Coin", {{0.0f, 0.5f}, {50.0f, 0.0f}, {60.0f, 60.0f}}),
                        UiColors::GOLD, ImageShape::Circle);
    shop.lblCoins = &ScreenWidgets::Label(scene, coins.transform(), "ShopCoins", "0", 52.0f, UiColors::TEXT,
                                          {{1.0f, 0.5f}, {-30.0f, 0.0f}, {150.0f, 80.0f}, {1.0f, 0.5f}},
                                          TextAlignment::MiddleRight);

    SceneTemplates* kept = scene.GetService<SceneTemplates>();
    if (!kept) kept = &scene.AddService<SceneTemplates>();
    kept->skinItem = Template{"SkinItem", BuildSkinItem};
    kept->trailItem = Template{"TrailItem", BuildTrailItem};
    shop.tabBox = &BuildTab(scene, content, "ShopBoxes", TypeSkin::Box, kept->skinItem, "SkinItem", SkinIcons(), shape);
    shop.tabTrail = &BuildTab(scene, content, "ShopTrails", TypeSkin::Trail, kept->trailItem, "TrailItem", TrailIcons(), shape);

    const Ref<UISkinShopController> target = &shop;
    const auto tabButton = [&](const char* name, const char* caption, float x, float sideX, TypeSkin type) {
        Button& button = ScreenWidgets::MakeButton(scene, content, name, {{0.5f, 1.0f}, {x, -300.0f}, {370.0f, 132.0f}},
                                                   UiColors::PANEL, ImageShape::RoundedRect, 55.0f, caption, 50.0f, [target, type] {
                                                       if (target) target->ShowTab(type);
                                                       GameEvents::UIButtonPressed.Raise();
                                                   });
        shape.Landscape(*button.gameObject().GetComponent<RectTransform>(), {{0.5f, 1.0f}, {sideX, -300.0f}, {330.0f, 132.0f}});
        return button.gameObject().GetComponent<Image>();
    };
    shop.tabBoxImage = tabButton("ShopTabBox", "BOXES", -200.0f, SIDE_COLUMN_X - 180.0f, TypeSkin::Box);
    shop.tabTrailImage = tabButton("ShopTabTrail", "TRAILS", 200.0f, SIDE_COLUMN_X + 180.0f, TypeSkin::Trail);

    Button& unlock = ScreenWidgets::MakeButton(scene, content, "ShopUnlockRandom",
                                               {{0.5f, 0.0f}, {0.0f, 430.0f}, {760.0f, 132.0f}}, UiColors::PLAY,
                                               ImageShape::RoundedRect, 65.0f, "UNLOCK RANDOM  600", 48.0f, [target] {
                                                   if (target) target->OnClickUnLockRandom();
                                               });
    shop.buttonUnlock = &unlock;
    shape.Landscape(*unlock.gameObject().GetComponent<RectTransform>(), {{0.5f, 0.0f}, {SIDE_COLUMN_X, 440.0f}, {700.0f, 132.0f}});
    shop.buttonUnlockImage = unlock.gameObject().GetComponent<Image>();
    Button& reward = ScreenWidgets::MakeButton(scene, content, "ShopReward", {{0.5f, 0.0f}, {0.0f, 270.0f}, {760.0f, 132.0f}},
                                               UiColors::ACCENT, ImageShape::RoundedRect, 65.0f, "WATCH AD  +200", 48.0f, [target] {
                                                   if (target) target->OnClickShowReward();
                                               });
    shape.Landscape(*reward.gameObject().GetComponent<RectTransform>(), {{0.5f, 0.0f}, {SIDE_COLUMN_X, 270.0f}, {700.0f, 132.0f}});
    return *screen.root;
}
