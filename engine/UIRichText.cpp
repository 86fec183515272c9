/*
 * Turns tagged text into coloured runs and breaks it into lines. ParseRichText walks the text
 * once, asking ReadTag at every '<' and keeping a stack of colours. StripRichText joins the same
 * runs, so display and measuring agree on what counts as a tag. WrapText measures the stripped
 * text but copies the tagged one, using the one measuring function that SetTextMeasure swaps for
 * all callers.
 */
#include "engine/UIRichText.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace engine {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

// Hex digits are read in pairs, each scaled from 0-255 to 0-1: "#FF8000" gives red 1, green
// 128/255, blue 0, and alpha keeps its default of 1. Eight digits set alpha too. Any other length
// or a bad digit gives no colour, which leaves the tag visible as text.
std::optional<Color> ParseColor(std::string_view value) {
    if (!value.empty() && value[0] == '#') {
        value.remove_prefix(1);
        if (value.size() != 6 && value.size() != 8) return std::nullopt;
        float parts[4] = {0, 0, 0, 1};
        for (std::size_t i = 0; i < value.size() / 2; ++i) {
            const auto hi = HexDigit(value[2 * i]), lo = HexDigit(value[2 * i + 1]);
            if (!hi || !lo) return std::nullopt;
            parts[i] = static_cast<float>(*hi * 16 + *lo) / 255.0f;
        }
        return Color(parts[0], parts[1], parts[2], parts[3]);
    }
    static const std::pair<std::string_view, Color> kNamed[] = {{"black", Color::black()},
                                                                {"white", Color::white()},
                                                                {"red", Color::red()},
                                                                {"green", Color(0, 0.5f, 0, 1)},
                                                                {"blue", Color::blue()},
                                                                {"yellow", Color(1, 1, 0, 1)},
                                                                {"cyan", Color::cyan()},
                                                                {"magenta", Color::magenta()},
                                                                {"grey", Color::gray()},
                                                                {"gray", Color::gray()},
                                                                {"orange", Color(1, 0.647f, 0, 1)},
                                                                {"purple", Color(0.5f, 0, 0.5f, 1)}};
    // Names must match exactly, so "Red" is not found.
    for (const auto& [name, color] : kNamed)
        if (value == name) return color;
    return std::nullopt;
}

struct Tag {
    enum Kind { OpenColor, CloseColor, Style } kind;
    Color color;
    std::size_t length;
};

// The tag starting at text[0] ('<'), when it is one.
std::optional<Tag> ReadTag(std::string_view text) {
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view body = text.substr(1, end - 1);
    // Counts both brackets, so the parser can step over the whole tag: "<b>" has its '>' at index
    // 2 and length 3.
    const std::size_t length = end + 1;
    if (body.starts_with("color=")) {
        if (const auto color = ParseColor(body.substr(6))) return Tag{Tag::OpenColor, *color, length};
        return std::nullopt;
    }
    if (body == "/color") return Tag{Tag::CloseColor, {}, length};
    if (body == "b" || body == "/b" || body == "i" || body == "/i" || body == "/size")
        return Tag{Tag::Style, {}, length};
    // Needs at least one digit and nothing but digits; "size=", "size=-4" and "size=1.5" stay as
    // text.
    if (body.starts_with("size=") && body.size() > 5 && std::all_of(body.begin() + 5, body.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        return Tag{Tag::Style, {}, length};
    return std::nullopt;
}

// Four characters at size 20 measure 4 * 20 * 0.5 = 40. A two-byte letter counts once, since its
// second byte has the form 10xxxxxx.
float HeadlessMeasure(std::string_view utf8, int fontSize) {
    // Count code points: every byte that does not continue a sequence.
    const auto chars = std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return static_cast<float>(chars) * static_cast<float>(fontSize) * 0.5f;
}

TextMeasure& Measure() {
    static TextMeasure measure = HeadlessMeasure;
    return measure;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const Color& base) {
    std::vector<TextRun> runs;
    // The base colour sits at the bottom and is never popped, so back() is valid throughout.
    // Nested colours return to the one around them when closed.
    std::vector<Color> colours{base};
    std::string current;
    // Ends the run in the colour on top of the stack, so it has to come before a push or pop.
    // Empty stretches make no run.
    auto flush = [&] {
        if (!current.empty()) runs.push_back({std::move(current), colours.back()});
        current.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<Tag> tag = text[i] == '<' ? ReadTag(text.substr(i)) : std::nullopt;
        if (!tag) {
            // Only one character is taken when no tag parses, so a later '<' gets its own try: in
            // "a < b <color=red>" the first '<' is text and the colour tag still works.
            current += text[i++];
            continue;
        }
        i += tag->length;
        if (tag->kind == Tag::OpenColor) {
            flush();
            colours.push_back(tag->color);
        } else if (tag->kind == Tag::CloseColor && colours.size() > 1) {
            flush();
            colours.pop_back();
        }
    }
    flush();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseRichText(text, Color())) plain += run.text;
    return plain;
}

void SetTextMeasure(TextMeasure measure) {
    // An empty function restores the headless measure, so Measure() always holds something
    // callable.
    Measure() = measure ? std::move(measure) : HeadlessMeasure;
}

float MeasureTextWidth(std::string_view utf8, int fontSize) {
    return Measure()(utf8, fontSize);
}

// Words are added greedily while the line fits. At size 10 with the headless measure and width 30,
// "aaa bbb cc" breaks after "aaa", because "aaa bbb" is 35 wide; "bbb cc" is exactly 30 and stays
// together.
std::string WrapText(std::string_view text, int fontSize, float width) {
    std::string wrapped;
    std::size_t start = 0;
    // The <= lets a text that ends in a line break yield its last, empty line; substr at size() is
    // valid and empty.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        std::string current;
        std::size_t at = 0;
        while (at <= line.size()) {
            const std::size_t space = std::min(line.find(' ', at), line.size());
            const std::string_view word = line.substr(at, space - at);
            const std::string tried = current.empty() ? std::string(word) : current + " " + std::string(word);
            // The first word is taken without measuring, which is how an overlong word gets a line
            // to itself. A colour tag opened on an earlier line does no harm here, as a lone
            // closing tag is stripped as well.
            if (!current.empty() && MeasureTextWidth(StripRichText(tried), fontSize) > width) {
                wrapped += current + "\n";
                current = std::string(word);
            } else {
                current = tried;
            }
            at = space + 1;
        }
        wrapped += current;
        if (end < text.size()) wrapped += '\n';
        start = end + 1;
    }
    return wrapped;
}

}  // namespace engine
