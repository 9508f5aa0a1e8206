// The game as the real renderer draws it, held against the game's own model: every box of the
// level lit where `point` says it is, each visible side face's arrow pointing the box's way on
// the screen, and each label showing its text as the font itself draws that text.
#include "render/GlContext.h"

#include "app/RunnerSession.h"
#include "box/BoxItem.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GroundShadow.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "play/PillarLevel.h"
#include "render/CameraView.h"
#include "render/DrawList.h"
#include "render/SceneRenderer.h"

#include <gtest/gtest.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

constexpr glm::ivec2 SIZE{1080, 1920};
constexpr const char* FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

float Luma(glm::u8vec3 c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

bool Inside(const RgbImage& image, glm::ivec2 p) { return p.x >= 0 && p.y >= 0 && p.x < image.width && p.y < image.height; }

class GlGamePicture : public GlContext {
protected:
    void SetUp() override {
        GlContext::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        renderer = SceneRenderer::Create();
        ASSERT_TRUE(renderer);
        ASSERT_TRUE(renderer->DrawOffscreen(SIZE));
        RunnerOptions options;
        options.game.screenWidth = SIZE.x;
        options.game.screenHeight = SIZE.y;
        game = std::make_unique<RunnerSession>(options);
    }
    void TearDown() override { game.reset(); }

    // The frame as it stands, drawn by the real renderer (only here: the session's frames draw
    // nothing, which keeps the software rasteriser out of the waits).
    RgbImage Shot() {
        renderer->Draw(scene(), SIZE);
        return renderer->Capture();
    }
    Scene& scene() { return game->runner().game().scene(); }
    PillarLevel* Level() { return scene().FindObjectOfType<PillarLevel>(true); }
    std::optional<glm::vec2> OnScreen(const glm::vec3& world) const {
        return CameraView::ScreenPoint(renderer->lastView(), world);
    }

    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<RunnerSession> game;
};

// The cells of a `state` that hold a box, as X Y Z.
std::vector<glm::ivec3> BoxCells(const Json& state) {
    const int width = state["size"][0];
    const int height = state["size"][1];
    const int depth = state["size"][2];
    const std::string cells = state["cells"];
    std::vector<glm::ivec3> found;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int z = 0; z < depth; ++z) {
                const auto index = static_cast<std::size_t>(z + depth * (x + width * y));
                if (index < cells.size() && cells[index] != '0') found.emplace_back(x, y, z);
            }
        }
    }
    return found;
}

// The share of lit box pixels (bright, the boxes are white) in a small square around a point.
float LitShare(const RgbImage& image, glm::vec2 point, int radius) {
    int lit = 0;
    int all = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const glm::ivec2 p(static_cast<int>(point.x) + dx, static_cast<int>(point.y) + dy);
            if (!Inside(image, p)) continue;
            ++all;
            lit += Luma(image.At(p.x, p.y)) > 150.0f ? 1 : 0;
        }
    }
    return all > 0 ? static_cast<float>(lit) / static_cast<float>(all) : 0.0f;
}
}  // namespace

// The level that came back from the main menu showed a few of its boxes only: the picture must
// hold every one of them, lit around the point where `point` says it is drawn.
TEST_F(GlGamePicture, EveryBoxOfTheLevelIsLitWherePointSaysAfterMenuAndPlay) {
    game->Must("wait 1");
    game->Must("press Play");
    // One layer of nine boxes, so each one's centre shows; past the first levels, whose
    // tutorial finger would cover some of them.
    game->Must("play 6");
    game->Must("buildline 1|3|3|533333223");
    game->Must("wait 3");
    game->Must("press PauseButton");
    game->Must("wait 0.5");
    game->Must("press MenuButton");
    game->Must("wait 0.5");
    game->Must("press Play");
    game->Must("wait 0.5");
    game->PressIfShown("ResumeButton");
    game->Must("wait 0.5");
    const Json state = game->State();
    const RgbImage picture = Shot();

    const std::vector<glm::ivec3> cells = BoxCells(state);
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(state["drawn"], 9);
    EXPECT_EQ(renderer->lastDrawList().boxInstances(), 9u) << "the renderer drew another count than the runner's";
    for (const glm::ivec3& cell : cells) {
        const Json point =
            game->Must("point " + std::to_string(cell.x) + " " + std::to_string(cell.y) + " " + std::to_string(cell.z));
        const glm::vec2 at(point["x"].get<float>(), point["y"].get<float>());
        EXPECT_GT(LitShare(picture, at, 24), 0.3f)
            << "no box drawn at " << at.x << "," << at.y << " for cell " << cell.x << " " << cell.y << " " << cell.z;
    }
}

namespace {
// A side face of a drawn box, on the screen: its centre, and where half a face forward along the
// arrow (local +z) and half a face across it land.
struct FaceOnScreen {
    glm::vec2 centre{0.0f};
    glm::vec2 along{0.0f};   // to the face's edge in the arrow's direction
    glm::vec2 across{0.0f};  // to the face's edge across it
};

// Face coordinates of a screen point: 1 at the face's edge, along and across the arrow.
std::optional<glm::vec2> FaceCoordinates(const FaceOnScreen& face, glm::vec2 p) {
    const glm::mat2 basis(face.along, face.across);
    if (std::abs(glm::determinant(basis)) < 1.0f) return std::nullopt;
    return glm::inverse(basis) * (p - face.centre);
}

// The arrow's head is wide and its shaft narrow: how wide across the arrow the ink spreads
// towards its head and towards its tail (from the 5th to the 95th percentile, face coordinates).
struct ArrowSpread {
    float head = 0.0f;
    float tail = 0.0f;
    int ink = 0;
};

float Width(std::vector<float> values) {
    if (values.size() < 10) return 0.0f;
    std::sort(values.begin(), values.end());
    return values[values.size() * 95 / 100] - values[values.size() * 5 / 100];
}

ArrowSpread SpreadOfInk(const RgbImage& image, const FaceOnScreen& face) {
    const float reach = glm::length(face.along) + glm::length(face.across);
    // On the flat of the face only: its bevelled rim curves away, and shows what lies behind.
    std::vector<std::pair<glm::vec2, float>> flat;
    for (int y = static_cast<int>(face.centre.y - reach); y <= static_cast<int>(face.centre.y + reach); ++y) {
        for (int x = static_cast<int>(face.centre.x - reach); x <= static_cast<int>(face.centre.x + reach); ++x) {
            if (!Inside(image, {x, y})) continue;
            const std::optional<glm::vec2> at = FaceCoordinates(face, glm::vec2(x, y));
            if (at && std::abs(at->x) <= 0.7f && std::abs(at->y) <= 0.7f) flat.emplace_back(*at, Luma(image.At(x, y)));
        }
    }
    ArrowSpread spread;
    if (flat.empty()) return spread;
    // Ink is far darker than the face around it, however the face is lit.
    std::vector<float> lumas;
    for (const auto& [at, luma] : flat) lumas.push_back(luma);
    std::nth_element(lumas.begin(), lumas.begin() + static_cast<std::ptrdiff_t>(lumas.size() / 2), lumas.end());
    const float faceLuma = lumas[lumas.size() / 2];
    std::vector<float> head;
    std::vector<float> tail;
    for (const auto& [at, luma] : flat) {
        if (luma > 0.5f * faceLuma) continue;
        ++spread.ink;
        // The head's wide base lies about the middle: each side is judged away from it.
        if (at.x > 0.15f) head.push_back(at.y);
        if (at.x < -0.15f) tail.push_back(at.y);
    }
    spread.head = Width(std::move(head));
    spread.tail = Width(std::move(tail));
    return spread;
}
}  // namespace

// Each box's arrows point its way: on every side face the camera sees square on, the arrow's
// wide head lies on the side the box's direction points to on the screen.
TEST_F(GlGamePicture, ArrowsOnTheScreenPointWhereTheBoxesGo) {
    game->Must("wait 1");
    game->Must("press Play");
    game->Must("play 6");                    // past the first levels' tutorial, whose finger would cover the boxes
    game->Must("buildline 1|4|2|56215612");  // Left, Right, Up, Down in two rows of four
    game->Must("wait 3");
    const RgbImage picture = Shot();
    PillarLevel* level = Level();
    ASSERT_TRUE(level);

    std::vector<glm::vec3> centres;
    std::vector<const Transform*> looks;
    for (const Ref<BoxItem>& entry : level->BoxItems) {
        const BoxItem* box = entry.get();
        if (!box || !box->gameObject().activeInHierarchy()) continue;
        const MeshRenderer* look = box->gameObject().GetComponentInChildren<MeshRenderer>();
        ASSERT_TRUE(look);
        looks.push_back(&look->transform());
        centres.emplace_back(look->transform().localToWorldMatrix() * glm::vec4(0, 0, 0, 1));
    }
    ASSERT_EQ(looks.size(), 8u);

    const glm::vec3 eye = renderer->lastView().cameraPosition;
    int faces = 0;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // Points of the box in its own space (a unit cube, the arrow along +z) as drawn.
        const glm::mat4 model = looks[i]->localToWorldMatrix();
        const auto world = [&model](const glm::vec3& local) { return glm::vec3(model * glm::vec4(local, 1.0f)); };
        for (const glm::vec3 normal : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, -1, 0)}) {
            const glm::vec3 centre = world(normal * 0.5f);
            const glm::vec3 outward = glm::normalize(centre - centres[i]);
            if (glm::dot(outward, glm::normalize(eye - centre)) < 0.5f) continue;  // seen askew or from behind
            const glm::vec3 beyond = world(normal);
            const bool covered = std::any_of(centres.begin(), centres.end(), [&](const glm::vec3& other) {
                return glm::length(other - beyond) < 0.3f * glm::length(beyond - centres[i]);  // a neighbour sits on this face
            });
            if (covered) continue;
            const glm::vec3 across = glm::cross(normal, glm::vec3(0, 0, 1));
            const auto c = OnScreen(centre);
            const auto a = OnScreen(world(normal * 0.5f + glm::vec3(0, 0, 0.5f)));
            const auto b = OnScreen(world(normal * 0.5f + across * 0.5f));
            ASSERT_TRUE(c && a && b);
            const FaceOnScreen face{*c, *a - *c, *b - *c};
            const ArrowSpread spread = SpreadOfInk(picture, face);
            SCOPED_TRACE("box " + std::to_string(i) + ", face at " + std::to_string(c->x) + "," + std::to_string(c->y));
            EXPECT_GT(spread.ink, 100) << "no arrow on the face";
            EXPECT_GT(spread.head, spread.tail * 1.25f)
                << "the arrow's head is not on the side the box goes to: " << spread.head << " against " << spread.tail;
            ++faces;
        }
    }
    EXPECT_GE(faces, 6) << "too few faces seen square on to judge";
}

namespace {
// The font's own drawing of a line of text at a size (em, pixels): a coverage mask, 0..255, the
// line's box from its ascent to its descent, the pen starting at x 0.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
    std::vector<glm::ivec4> glyphs;  // each drawn glyph's box: x0, y0, x1, y1 (exclusive)
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && coverage[static_cast<std::size_t>(y * width + x)] >= 128;
    }
};

class FontDrawing {
public:
    bool Load(const char* path) {
        std::ifstream in(path, std::ios::binary);
        _bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return !_bytes.empty() && stbtt_InitFont(&_info, _bytes.data(), stbtt_GetFontOffsetForIndex(_bytes.data(), 0)) != 0;
    }

    TextMask Draw(const std::string& text, float em) const {
        const float scale = stbtt_ScaleForMappingEmToPixels(&_info, em);
        int ascent = 0;
        int descent = 0;
        int gap = 0;
        stbtt_GetFontVMetrics(&_info, &ascent, &descent, &gap);
        const int baseline = static_cast<int>(std::lround(static_cast<float>(ascent) * scale));
        TextMask mask;
        mask.width = static_cast<int>(std::ceil(Pens(text, scale, [](unsigned char, float) {}))) + 2;
        mask.height = static_cast<int>(std::ceil(static_cast<float>(ascent - descent) * scale)) + 2;
        mask.coverage.assign(static_cast<std::size_t>(mask.width * mask.height), 0);
        Pens(text, scale, [&](unsigned char c, float pen) {
            int x0 = 0;
            int y0 = 0;
            int x1 = 0;
            int y1 = 0;
            const float shift = pen - std::floor(pen);
            stbtt_GetCodepointBitmapBoxSubpixel(&_info, c, scale, scale, shift, 0.0f, &x0, &y0, &x1, &y1);
            const int w = x1 - x0;
            const int h = y1 - y0;
            if (w <= 0 || h <= 0) return;
            std::vector<std::uint8_t> glyph(static_cast<std::size_t>(w * h));
            stbtt_MakeCodepointBitmapSubpixel(&_info, glyph.data(), w, h, w, scale, scale, shift, 0.0f, c);
            const int left = static_cast<int>(std::floor(pen)) + x0;
            const int top = baseline + y0;
            mask.glyphs.emplace_back(left, top, left + w, top + h);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const int mx = left + x;
                    const int my = top + y;
                    if (mx < 0 || my < 0 || mx >= mask.width || my >= mask.height) continue;
                    std::uint8_t& cell = mask.coverage[static_cast<std::size_t>(my * mask.width + mx)];
                    cell = std::max(cell, glyph[static_cast<std::size_t>(y * w + x)]);
                }
            }
        });
        return mask;
    }

private:
    // Calls glyph(c, pen) with each character's pen position, kerning included; returns the
    // line's width.
    template <typename Glyph>
    float Pens(const std::string& text, float scale, Glyph glyph) const {
        float pen = 0.0f;
        int previous = 0;
        for (const unsigned char c : text) {
            if (previous) pen += static_cast<float>(stbtt_GetCodepointKernAdvance(&_info, previous, c)) * scale;
            glyph(c, pen);
            int advance = 0;
            int bearing = 0;
            stbtt_GetCodepointHMetrics(&_info, c, &advance, &bearing);
            pen += static_cast<float>(advance) * scale;
            previous = c;
        }
        return pen;
    }

    std::vector<unsigned char> _bytes;
    stbtt_fontinfo _info{};
};

// A label as the game lays it out: its text, where its line box starts on the picture (rows
// from the top), its size in pixels and colours.
struct LabelOnScreen {
    std::string text;
    float em = 0.0f;
    glm::vec2 rectTopLeft{0.0f};
    glm::vec2 rectSize{0.0f};
    TextAlignment alignment = TextAlignment::MiddleCenter;
    glm::vec3 color{1.0f};
};

std::optional<LabelOnScreen> FindLabel(const Scene& scene, const std::string& name) {
    std::vector<UINode> nodes;
    UILayout::Collect(scene, glm::vec2(SIZE), nodes);
    for (const UINode& node : nodes) {
        if (node.object->name != name || !node.text || !node.text->enabled()) continue;
        LabelOnScreen label;
        label.text = node.text->text;
        label.em = node.text->fontSize * node.scale.y;
        label.rectTopLeft = {node.rect.min.x, static_cast<float>(SIZE.y) - node.rect.max.y};
        label.rectSize = node.rect.size();
        label.alignment = node.text->alignment;
        label.color = glm::vec3(node.text->color) * 255.0f;
        return label;
    }
    return std::nullopt;
}

// Where the font's line box of this width and height goes in the label's rect.
glm::vec2 LineBoxAt(const LabelOnScreen& label, glm::vec2 box) {
    const int a = static_cast<int>(label.alignment);
    const int column = a % 3;  // left, centre, right
    const int row = a / 3;     // upper, middle, lower
    const float x = column == 0 ? 0.0f : column == 1 ? (label.rectSize.x - box.x) * 0.5f : label.rectSize.x - box.x;
    const float y = row == 0 ? 0.0f : row == 1 ? (label.rectSize.y - box.y) * 0.5f : label.rectSize.y - box.y;
    return label.rectTopLeft + glm::vec2(x, y);
}

// How well the picture's text pixels at the label's place match the mask: intersection over
// union, for the whole line at the best of the offsets a few pixels around where its line box
// goes, and for each glyph at that offset (one wrong glyph in a line shows there).
struct TextMatch {
    float line = 0.0f;
    float worstGlyph = 0.0f;
};

TextMatch Match(const RgbImage& picture, const LabelOnScreen& label, const TextMask& mask) {
    const glm::ivec2 at(LineBoxAt(label, glm::vec2(mask.width, mask.height)));
    // The background is what most of the line box shows.
    std::map<std::uint32_t, int> shades;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            const glm::ivec2 p = at + glm::ivec2(x, y);
            if (!Inside(picture, p)) continue;
            const glm::u8vec3 c = picture.At(p.x, p.y);
            ++shades[static_cast<std::uint32_t>(c.r / 8) << 10 | static_cast<std::uint32_t>(c.g / 8) << 5 | c.b / 8u];
        }
    }
    if (shades.empty()) return {};
    const std::uint32_t mode =
        std::max_element(shades.begin(), shades.end(), [](const auto& l, const auto& r) { return l.second < r.second; })->first;
    const glm::vec3 background(static_cast<float>((mode >> 10) * 8 + 4), static_cast<float>(((mode >> 5) & 31) * 8 + 4),
                               static_cast<float>((mode & 31) * 8 + 4));
    const auto ink = [&](glm::ivec2 p) {
        if (!Inside(picture, p)) return false;
        const glm::vec3 c(picture.At(p.x, p.y));
        return glm::length(c - label.color) < glm::length(c - background);
    };
    // Intersection over union in a box of the mask, with the mask moved by `offset` on the picture.
    const auto overlap = [&](glm::ivec4 box, glm::ivec2 offset) {
        int both = 0;
        int either = 0;
        for (int y = box.y; y < box.w; ++y) {
            for (int x = box.x; x < box.z; ++x) {
                const bool inMask = mask.At(x, y);
                const bool inPicture = ink(at + offset + glm::ivec2(x, y));
                both += inMask && inPicture ? 1 : 0;
                either += inMask || inPicture ? 1 : 0;
            }
        }
        return either > 0 ? static_cast<float>(both) / static_cast<float>(either) : 0.0f;
    };
    constexpr int SEARCH = 4;
    const glm::ivec4 line(-SEARCH, -SEARCH, mask.width + SEARCH, mask.height + SEARCH);
    TextMatch match;
    glm::ivec2 best(0);
    for (int oy = -SEARCH; oy <= SEARCH; ++oy) {
        for (int ox = -SEARCH; ox <= SEARCH; ++ox) {
            const float score = overlap(line, {ox, oy});
            if (score > match.line) {
                match.line = score;
                best = {ox, oy};
            }
        }
    }
    match.worstGlyph = 1.0f;
    for (const glm::ivec4& glyph : mask.glyphs) {
        match.worstGlyph = std::min(match.worstGlyph, overlap(glyph + glm::ivec4(-1, -1, 1, 1), best));
    }
    return match;
}

// The text with every letter and digit one further along: the same length and shape of line,
// other glyphs.
std::string OtherGlyphs(const std::string& text) {
    std::string other = text;
    for (char& c : other) {
        if ((c >= 'A' && c < 'Z') || (c >= 'a' && c < 'z') || (c >= '0' && c < '9')) ++c;
    }
    return other;
}
}  // namespace

// Each label shows its own text: the picture at its place matches the font's drawing of that
// text, and matches it clearly better than the drawing of other glyphs in the same place.
TEST_F(GlGamePicture, LabelsShowTheirTextAsTheFontDrawsIt) {
    FontDrawing font;
    ASSERT_TRUE(font.Load(FONT_FILE)) << FONT_FILE;
    struct Screen {
        const char* what;
        std::vector<std::string> steps;
        std::vector<std::string> labels;
    };
    const Screen screens[] = {
        {"the main menu", {"wait 2"}, {"Title", "Tagline"}},
        {"a level", {"wait 1", "press Play", "wait 3"}, {"LevelCaption", "MovesCaption", "MovesLabel"}},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.what);
        game.reset();
        RunnerOptions options;
        options.game.screenWidth = SIZE.x;
        options.game.screenHeight = SIZE.y;
        game = std::make_unique<RunnerSession>(options);
        for (const std::string& step : screen.steps) game->Must(step);
        const RgbImage picture = Shot();
        for (const std::string& name : screen.labels) {
            const std::optional<LabelOnScreen> label = FindLabel(scene(), name);
            ASSERT_TRUE(label) << name;
            ASSERT_FALSE(label->text.empty()) << name;
            const TextMatch right = Match(picture, *label, font.Draw(label->text, label->em));
            const TextMatch wrong = Match(picture, *label, font.Draw(OtherGlyphs(label->text), label->em));
            EXPECT_GT(right.line, 0.8f) << name << " \"" << label->text << "\"";
            EXPECT_GT(right.worstGlyph, 0.85f) << name << " \"" << label->text << "\": a glyph is not the font's";
            EXPECT_GT(right.line - wrong.line, 0.3f)
                << name << " \"" << label->text << "\" against \"" << OtherGlyphs(label->text) << "\"";
        }
    }
}

namespace {
glm::vec3 MeanColour(const RgbImage& image, glm::ivec2 from, glm::ivec2 to) {
    glm::vec3 sum(0.0f);
    int count = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            if (!Inside(image, {x, y})) continue;
            sum += glm::vec3(image.At(x, y));
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : glm::vec3(-1.0f);
}

float MeanLuma(const RgbImage& image, glm::vec2 centre, int radius) {
    const glm::ivec2 c(centre);
    const glm::vec3 mean = MeanColour(image, c - radius, c + radius + 1);
    return 0.299f * mean.r + 0.587f * mean.g + 0.114f * mean.b;
}
}  // namespace

// The pillar stands in a room: a soft shadow darkens the ground under its foot, on a wider patch
// of lit ground, in front of a background that is lighter at the top than at the bottom, and the
// ground never draws over a box. Held against the game's own shadow, its camera and `point`.
TEST_F(GlGamePicture, TheGroundLiesUnderThePillarsFootAndNeverOverItsBoxes) {
    game->Must("wait 1");
    game->Must("press Play");
    // A tall level of its own: 136 boxes on a 4 x 4 foot, 10 high.
    game->Must(
        "buildline 4|4|10|5313544411165114645141416632333334556315422661644514444644463134655332146344665434525454425414461455454415461654241512616225261200000360024000000000033005200000");
    game->Must("wait 4");
    const Json state = game->State();
    ASSERT_EQ(state["remain"], 136);
    GameObject* shadowObject = scene().Find("PillarShadow");
    GameObject* groundObject = scene().Find("PillarGround");
    ASSERT_TRUE(shadowObject && groundObject);
    GroundShadow* shadow = shadowObject->GetComponent<GroundShadow>();
    GroundShadow* ground = groundObject->GetComponent<GroundShadow>();
    ASSERT_TRUE(shadow && ground);
    ASSERT_GT(shadow->color.a, 0.3f) << "the shadow has not faded in with the level";
    ASSERT_GT(ground->radius, shadow->radius);

    const RgbImage with = Shot();
    shadow->SetEnabled(false);
    ground->SetEnabled(false);
    const RgbImage without = Shot();
    shadow->SetEnabled(true);
    ground->SetEnabled(true);
    EXPECT_EQ(renderer->lastDrawList().boxInstances() + renderer->lastDrawList().culledBoxes(), 136u);

    // Where the boxes are drawn, as the game says.
    std::vector<glm::vec2> boxes;
    for (const glm::ivec3& cell : BoxCells(state)) {
        const Json point =
            game->Must("point " + std::to_string(cell.x) + " " + std::to_string(cell.y) + " " + std::to_string(cell.z));
        boxes.emplace_back(point["x"].get<float>(), point["y"].get<float>());
    }
    ASSERT_EQ(boxes.size(), 136u);
    float left = 1e9f, right = -1e9f, foot = -1e9f;
    for (const glm::vec2& box : boxes) {
        left = std::min(left, box.x);
        right = std::max(right, box.x);
        foot = std::max(foot, box.y);
    }

    // The shadow lies below the pillar's foot, under the pillar, and darkens what is there.
    const std::optional<glm::vec2> centre = OnScreen(shadowObject->transform().position());
    ASSERT_TRUE(centre);
    EXPECT_GT(centre->y, foot) << "the shadow is not below the lowest box";
    EXPECT_GT(centre->x, left);
    EXPECT_LT(centre->x, right);
    EXPECT_LT(MeanLuma(with, *centre, 6), MeanLuma(without, *centre, 6) - 6.0f) << "no shadow under the pillar";
    const glm::vec2 beside(8.0f, centre->y);  // the same row of the gradient, far to the side
    EXPECT_LT(MeanLuma(with, *centre, 6), MeanLuma(with, beside, 6) - 4.0f)
        << "the ground under the foot is not darker than the background beside it";

    // Only the ground changed the picture: inside its outline on the screen, never on a box.
    glm::vec2 low(1e9f), high(-1e9f);
    for (int i = 0; i < 64; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / 64.0f;
        const glm::vec3 rim = groundObject->transform().position() +
                              glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * ground->radius;
        const std::optional<glm::vec2> at = OnScreen(rim);
        ASSERT_TRUE(at);
        low = glm::min(low, *at);
        high = glm::max(high, *at);
    }
    int changedOutside = 0;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            const glm::vec2 p(static_cast<float>(x), static_cast<float>(y));
            const bool inside = p.x >= low.x - 2 && p.x <= high.x + 2 && p.y >= low.y - 2 && p.y <= high.y + 2;
            if (!inside && with.At(x, y) != without.At(x, y)) ++changedOutside;
        }
    }
    EXPECT_EQ(changedOutside, 0) << "the ground changed pixels outside its outline";
    int boxesOverGround = 0;
    for (const glm::vec2& box : boxes) {
        const bool overGround = box.x > low.x && box.x < high.x && box.y + 12 > low.y && box.y - 12 < high.y;
        boxesOverGround += overGround ? 1 : 0;
        for (int dy = -12; dy <= 12; ++dy) {
            for (int dx = -12; dx <= 12; ++dx) {
                const glm::ivec2 p(static_cast<int>(box.x) + dx, static_cast<int>(box.y) + dy);
                if (!Inside(with, p)) continue;
                ASSERT_EQ(with.At(p.x, p.y), without.At(p.x, p.y))
                    << "the ground drew over the box drawn at " << box.x << "," << box.y;
            }
        }
    }
    EXPECT_GT(boxesOverGround, 0) << "no box in front of the ground: the check above proves nothing";

    // The background: the camera's gradient, lighter at the top than at the bottom, at the left
    // edge where no widget lies.
    const Camera* camera = Camera::main(scene());
    ASSERT_TRUE(camera);
    const glm::vec3 top = MeanColour(with, {0, SIZE.y * 4 / 100}, {12, SIZE.y * 6 / 100});
    const glm::vec3 bottom = MeanColour(with, {0, SIZE.y * 93 / 100}, {12, SIZE.y * 95 / 100});
    EXPECT_GT(Luma(glm::u8vec3(top)), Luma(glm::u8vec3(bottom)) + 30.0f) << "no gradient from top to bottom";
    // Near the camera's own colours (a little lighter where the backdrop's dots lie).
    const glm::vec3 topWanted = glm::vec3(camera->backgroundTop) * 255.0f;
    const glm::vec3 bottomWanted = glm::vec3(camera->backgroundBottom) * 255.0f;
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(top[c], topWanted[c], 14.0f) << "channel " << c << " at the top";
        EXPECT_NEAR(bottom[c], bottomWanted[c], 14.0f) << "channel " << c << " at the bottom";
    }
}
