#pragma once
// One thing the UI pass draws: a shape or a text, in screen pixels with the origin at the bottom
// left (the engine's screen convention), in the order given (later items on top). A small
// adapter turns the UI widgets into these each frame; the renderer needs nothing else of them.
#include <glm/glm.hpp>

#include <string>

enum class UiShape { RoundedRect, Ellipse, Star, Text };
enum class UiTextAlign { Left, Center, Right };
enum class UiTextVerticalAlign { Top, Middle, Bottom };

struct UiDrawItem {
    UiShape shape = UiShape::RoundedRect;
    glm::vec2 position{0.0f};   // bottom-left corner of the rect, pixels
    glm::vec2 size{0.0f};       // pixels
    glm::vec4 color{1.0f};      // RGBA, sRGB
    float cornerRadius = 0.0f;  // RoundedRect; 0 is a plain rectangle
    float outlineWidth = 0.0f;  // 0 fills the shape; more draws only a border this wide

    // Text: lines split at '\n', placed in the rect by the two alignments.
    std::string text;
    float fontSize = 32.0f;  // the em size in pixels, as text widgets give it
    UiTextAlign align = UiTextAlign::Center;
    UiTextVerticalAlign verticalAlign = UiTextVerticalAlign::Middle;

    float alpha = 1.0f;    // multiplies color.a (a canvas group's alpha)
    bool pressed = false;  // a held button: drawn darker
};
