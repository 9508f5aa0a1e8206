/*
 * Builds two fixed tables, the skins and the trails of a box, and hands them out by const
 * reference. Each table is made on the first call of its accessor and then kept, unchanged, until
 * the process ends. The box template takes a table's size as the number of choices and a position
 * in it as the index of a look, so moving an entry changes what an existing index shows.
 */
#include "app/BoxLooks.h"

namespace {
// Sets the four fields in which skins differ; whatever else Material holds stays as its default
// construction leaves it.
Material Look(glm::vec4 color, float smoothness, float metalness, SurfacePattern pattern) {
    Material material;
    material.color = color;
    material.smoothness = smoothness;
    material.metalness = metalness;
    material.pattern = pattern;
    return material;
}

// Takes no pattern: a variant changes colour and finish, while the pattern stays with the skin's
// own material. Alpha is fixed at 1.
BoxSkinConfig Variant(float r, float g, float b, float smooth, float metal) { return {{r, g, b, 1.0f}, smooth, metal}; }

// Classic has to stay first, since index 0 is the skin that keeps its own material, and its empty
// variant list is what says so. A first variant may repeat the skin's base colour but need not:
// Wood's base is 0.66, 0.45, 0.27 and its first variant 0.70, 0.50, 0.30, so editing one leaves
// the other as it was.
std::vector<SkinLook> MakeSkins() {
    return {
        {"Classic", Look({0.93f, 0.93f, 0.95f, 1.0f}, 0.55f, 0.0f, SurfacePattern::None), {}},
        {"Candy",
         Look({0.96f, 0.45f, 0.62f, 1.0f}, 0.85f, 0.0f, SurfacePattern::Stripes),
         {Variant(0.96f, 0.45f, 0.62f, 0.85f, 0.0f), Variant(0.42f, 0.86f, 0.70f, 0.85f, 0.0f),
          Variant(0.98f, 0.86f, 0.38f, 0.85f, 0.0f), Variant(0.45f, 0.70f, 0.98f, 0.85f, 0.0f)}},
        {"Wood",
         Look({0.66f, 0.45f, 0.27f, 1.0f}, 0.25f, 0.0f, SurfacePattern::Grain),
         {Variant(0.70f, 0.50f, 0.30f, 0.25f, 0.0f), Variant(0.45f, 0.29f, 0.18f, 0.3f, 0.0f),
          Variant(0.88f, 0.76f, 0.56f, 0.2f, 0.0f), Variant(0.62f, 0.30f, 0.22f, 0.35f, 0.0f)}},
        {"Metal",
         Look({0.72f, 0.74f, 0.78f, 1.0f}, 0.8f, 0.9f, SurfacePattern::Brushed),
         {Variant(0.72f, 0.74f, 0.78f, 0.8f, 0.9f), Variant(0.85f, 0.52f, 0.36f, 0.75f, 0.9f),
          Variant(0.58f, 0.50f, 0.38f, 0.7f, 0.85f), Variant(0.50f, 0.62f, 0.80f, 0.8f, 0.9f)}},
        {"Stone",
         Look({0.55f, 0.55f, 0.55f, 1.0f}, 0.1f, 0.0f, SurfacePattern::Speckle),
         {Variant(0.55f, 0.55f, 0.57f, 0.1f, 0.0f), Variant(0.80f, 0.68f, 0.50f, 0.1f, 0.0f),
          Variant(0.36f, 0.40f, 0.45f, 0.15f, 0.0f), Variant(0.90f, 0.89f, 0.86f, 0.45f, 0.0f)}},
        {"Gem",
         Look({0.80f, 0.12f, 0.22f, 1.0f}, 0.95f, 0.35f, SurfacePattern::Facets),
         {Variant(0.80f, 0.12f, 0.22f, 0.95f, 0.35f), Variant(0.10f, 0.66f, 0.38f, 0.95f, 0.35f),
          Variant(0.16f, 0.32f, 0.86f, 0.95f, 0.35f), Variant(0.56f, 0.26f, 0.80f, 0.95f, 0.35f)}},
        {"Checker",
         Look({0.90f, 0.30f, 0.25f, 1.0f}, 0.5f, 0.0f, SurfacePattern::Checker),
         {Variant(0.90f, 0.30f, 0.25f, 0.5f, 0.0f), Variant(0.25f, 0.50f, 0.92f, 0.5f, 0.0f),
          Variant(0.30f, 0.72f, 0.35f, 0.5f, 0.0f)}},
        {"Dots",
         Look({0.98f, 0.62f, 0.20f, 1.0f}, 0.6f, 0.0f, SurfacePattern::Dots),
         {Variant(0.98f, 0.62f, 0.20f, 0.6f, 0.0f), Variant(0.20f, 0.78f, 0.86f, 0.6f, 0.0f),
          Variant(0.72f, 0.52f, 0.95f, 0.6f, 0.0f), Variant(0.55f, 0.85f, 0.30f, 0.6f, 0.0f)}},
        {"Brick",
         Look({0.72f, 0.30f, 0.22f, 1.0f}, 0.15f, 0.0f, SurfacePattern::Bricks),
         {Variant(0.72f, 0.30f, 0.22f, 0.15f, 0.0f), Variant(0.62f, 0.62f, 0.64f, 0.15f, 0.0f),
          Variant(0.86f, 0.72f, 0.50f, 0.15f, 0.0f)}},
        {"Ice",
         Look({0.70f, 0.88f, 0.98f, 1.0f}, 0.95f, 0.1f, SurfacePattern::Speckle),
         {Variant(0.70f, 0.88f, 0.98f, 0.95f, 0.1f), Variant(0.92f, 0.96f, 1.0f, 0.9f, 0.1f),
          Variant(0.50f, 0.90f, 0.85f, 0.95f, 0.1f)}},
    };
}

// Rows fill TrailLook by position, so swapping two of the three plain floats (rate, lifetime,
// speed) still compiles. Rate times lifetime is roughly how many pieces a long slide keeps in the
// air: Rainbow has 250 * 0.55, about 137, and Fire 225 * 0.5, about 112.
std::vector<TrailLook> MakeTrails() {
    // Rows scale these shared gravities for lighter pieces: Leaves takes fall * 0.4f, which is
    // -2.4 on y, and Smoke rise * 0.6f, which is 1.8.
    const glm::vec3 fall(0.0f, -6.0f, 0.0f);
    const glm::vec3 rise(0.0f, 3.0f, 0.0f);
    const glm::vec3 still(0.0f);
    return {
        {"Sparkle", {{1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.92f, 0.55f, 1.0f}}, 175.0f, 0.45f, 2.0f, {0.22f, 0.22f}, fall},
        {"Fire",
         {{1.0f, 0.42f, 0.10f, 1.0f}, {1.0f, 0.78f, 0.20f, 1.0f}, {0.90f, 0.18f, 0.10f, 1.0f}},
         225.0f,
         0.5f,
         1.5f,
         {0.3f, 0.3f},
         rise},
        {"Frost",
         {{0.75f, 0.92f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.45f, 0.70f, 1.0f, 1.0f}},
         175.0f,
         0.6f,
         1.0f,
         {0.26f, 0.26f},
         fall},
        {"Rainbow",
         {{0.95f, 0.25f, 0.30f, 1.0f},
          {1.0f, 0.60f, 0.15f, 1.0f},
          {1.0f, 0.92f, 0.25f, 1.0f},
          {0.35f, 0.85f, 0.40f, 1.0f},
          {0.30f, 0.60f, 1.0f, 1.0f},
          {0.65f, 0.40f, 0.95f, 1.0f}},
         250.0f,
         0.55f,
         1.5f,
         {0.28f, 0.18f},
         still},
        {"Leaves",
         {{0.35f, 0.75f, 0.30f, 1.0f}, {0.60f, 0.85f, 0.25f, 1.0f}, {0.20f, 0.55f, 0.25f, 1.0f}},
         112.5f,
         0.7f,
         1.2f,
         {0.4f, 0.24f},
         fall * 0.4f},
        {"Candy",
         {{1.0f, 0.55f, 0.75f, 1.0f}, {0.80f, 0.55f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
         200.0f,
         0.5f,
         1.8f,
         {0.24f, 0.24f},
         fall * 0.5f},
        {"Smoke", {{0.55f, 0.57f, 0.62f, 0.8f}, {0.75f, 0.77f, 0.80f, 0.8f}}, 125.0f, 0.8f, 0.6f, {0.55f, 0.55f}, rise * 0.6f},
        {"Neon", {{0.15f, 0.95f, 1.0f, 1.0f}, {1.0f, 0.25f, 0.85f, 1.0f}}, 225.0f, 0.4f, 2.5f, {0.2f, 0.2f}, still},
    };
}
}  // namespace

const std::vector<SkinLook>& SkinLooks() {
    // Initialized a single time, even if threads arrive together. BuildBox asks for the size with
    // every box, so making the list per call would repeat its allocations thousands of times.
    static const std::vector<SkinLook> skins = MakeSkins();
    return skins;
}

// Has to return a reference to the kept list: AddTrail holds on to one element by reference, which
// would dangle if the list were a temporary.
const std::vector<TrailLook>& TrailLooks() {
    static const std::vector<TrailLook> trails = MakeTrails();
    return trails;
}
