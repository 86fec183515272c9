/*
 * Checks names against two word lists and supplies the text handling for it. IsThisBad lower-cases
 * the name, looks for entries of the first list anywhere in it, then cuts it into pieces and
 * compares each whole piece with the second list. ReadList lower-cases the entries through the
 * same NameText::ToLower, which the plain comparisons rely on. Case and letter tests work on code
 * points, so text passes through Decode before them and Encode after.
 */
#include "online/badwords.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

#include "engine/Files.h"
#include "engine/Log.h"

namespace {

// Code points of UTF-8 text; a malformed byte stands for itself as U+FFFD.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow: 0xC3 shifted right by 5 is 6, so one. A stray
        // continuation byte such as 0xA9 fits no pattern and gives -1.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // Also catches a sequence cut off by the end of the text, so the loop below cannot read
        // past it. For ASCII the limit is one higher, so the last character passes.
        if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: for C3 A9 it leaves 3, and 3 * 64 + 41
        // gives 233, U+00E9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(ok ? cp : char32_t(0xFFFD));
        // After a bad sequence only its first byte is skipped, so what follows is decoded afresh:
        // C3 41 becomes U+FFFD and then A.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

std::string Encode(const std::u32string& text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// The C library's Unicode character classes.
locale_t Utf8Locale() {
    // Made once and kept for the run. It is null when the system lacks this locale; then
    // characters beyond ASCII count as no letters and keep their case.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

bool IsLetterOrDigit(char32_t cp) {
    if (cp < 0x80) return std::isalnum(static_cast<int>(cp)) != 0;
    const locale_t locale = Utf8Locale();
    return locale && cp != 0xFFFD && iswalnum_l(static_cast<wint_t>(cp), locale) != 0;
}

char32_t Lower(char32_t cp) {
    if (cp < 0x80) return static_cast<char32_t>(std::tolower(static_cast<int>(cp)));
    const locale_t locale = Utf8Locale();
    return locale ? static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), locale)) : cp;
}

// The pieces are views into text, which has to outlive them. Two separators in a row give an empty
// piece, which matches nothing because ReadList keeps no empty entries.
std::vector<std::string_view> Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Runs one step past the last character so that the final piece is added too.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ' || text[i] == '_' || text[i] == '-' || text[i] == '|') {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

}  // namespace

std::string NameText::ToLower(std::string_view text) {
    std::u32string points = Decode(text);
    for (char32_t& cp : points) cp = Lower(cp);
    return Encode(points);
}

std::string NameText::LettersAndDigits(std::string_view text) {
    std::u32string kept;
    for (char32_t cp : Decode(text))
        if (IsLetterOrDigit(cp)) kept.push_back(cp);
    return Encode(kept);
}

std::vector<std::string> badwords::ReadList(const std::string& path) {
    std::vector<std::string> list;
    const std::optional<std::string> text = engine::Files::ReadAllText(path, MaxListBytes);
    if (!text) {
        engine::Log::Error("The name filter's list " + path + " could not be read: names are checked without it");
        return list;
    }
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string entry = NameText::ToLower(std::string_view(*text).substr(start, end - start));
        while (!entry.empty() && (entry.back() == '\r' || entry.back() == ' ')) entry.pop_back();
        // An empty entry must not get in: find would report it in every name, and IsThisBad would
        // refuse them all.
        if (!entry.empty()) list.push_back(std::move(entry));
        start = end + 1;
    }
    return list;
}

const std::vector<std::string>& badwords::ReallyBadWordsList() {
    // Read at the first call and kept, so a later change to the file has no effect, and a failed
    // read leaves the list empty for the run.
    static const std::vector<std::string> list = ReadList(engine::Files::ResourcesPath() + "/" + SubstringListFile);
    return list;
}

const std::vector<std::string>& badwords::BadWordsList() {
    static const std::vector<std::string> list = ReadList(engine::Files::ResourcesPath() + "/" + WordListFile);
    return list;
}

// With "bad" in the whole-word list, "x_BAD" is caught and "badge" is not; in the substring list
// it would catch both.
bool badwords::IsThisBad(std::string_view checkthis) {
    const std::string lower = NameText::ToLower(checkthis);
    for (const std::string& word : ReallyBadWordsList())
        if (lower.find(word) != std::string::npos) return true;
    for (std::string_view piece : Pieces(lower))
        for (const std::string& word : BadWordsList())
            if (piece == word) return true;
    return false;
}
