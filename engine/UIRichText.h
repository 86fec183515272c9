#pragma once
// Rich text as the UI writes it: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> ... </color>,
// and <b>, <i>, <size=N> which only style. Tags that do not parse are shown as written.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Mathf.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The text split into runs of one colour each; base is the colour outside any tag.
std::vector<TextRun> ParseRichText(std::string_view text, const Color& base);
// The text as shown, without its tags.
std::string StripRichText(std::string_view text);

// Width in pixels of one line of plain UTF-8 text. Headless it is half the font size per
// character; the window backend installs its font's metrics.
using TextMeasure = std::function<float(std::string_view utf8, int fontSize)>;
void SetTextMeasure(TextMeasure measure);
float MeasureTextWidth(std::string_view utf8, int fontSize);
// The height of one line of text at that size (the font's line skip, near enough everywhere).
inline float TextLineHeight(int fontSize) { return static_cast<float>(fontSize) * 1.2f; }
// The text with line breaks put between words wherever a line would be wider than width (its
// tags kept, not measured); its own line breaks stay. A word wider than width stands alone.
std::string WrapText(std::string_view text, int fontSize, float width);

}  // namespace engine
