/*
 * Locates a font file, opens it on demand at each requested size and measures text with it. The
 * path is also the state: when the search, the library start or an opening fails it becomes empty,
 * and from then on At gives null and MeasureWidth estimates. Opened fonts stay cached until the
 * destructor closes them.
 */
#include "engine/sdl/Fonts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"
#include "engine/UIRichText.h"

namespace engine::sdl {

namespace {

constexpr const char* kCandidates[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
};

bool IsFile(const std::string& path) {
    std::error_code error;
    // The error_code overload reports failure without throwing, so a path that cannot be examined
    // counts as no file.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string Fonts::FindFontFile() {
    if (const char* chosen = std::getenv("BEAMFIELD_FONT"); chosen && *chosen) {
        if (IsFile(chosen)) return chosen;
        Log::Warning(std::string("BEAMFIELD_FONT names no file: ") + chosen);
    }
    for (const char* candidate : kCandidates)
        if (IsFile(candidate)) return candidate;
    return {};
}

Fonts::Fonts(std::string path) : path_(path.empty() ? FindFontFile() : std::move(path)) {
    if (path_.empty()) {
        Log::Error(
            "Text: DejaVu Sans not found (looked in /usr/share/fonts and $BEAMFIELD_FONT); texts will not be "
            "drawn. Install the package fonts-dejavu-core.");
        return;
    }
    // Counted: every Init has its Quit.
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text: SDL_ttf failed to start: ") + TTF_GetError());
        path_.clear();
        return;
    }
    ttfStarted_ = true;
}

Fonts::~Fonts() {
    // The installed callback holds this object's address, so it goes first; fonts must be closed
    // before TTF_Quit ends the library.
    if (measureInstalled_) SetTextMeasure(nullptr);
    for (auto& [size, font] : sizes_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* Fonts::At(int pixelSize) {
    if (!available()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 256);
    // The cache key is the clamped size, so At(2) and At(4) share one font.
    auto [at, added] = sizes_.try_emplace(pixelSize, nullptr);
    if (!added) return at->second;
    at->second = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!at->second) {
        Log::Error("Text: cannot open " + path_ + ": " + TTF_GetError() + "; texts will not be drawn");
        path_.clear();
        return nullptr;
    }
    TTF_SetFontHinting(at->second, TTF_HINTING_LIGHT);
    return at->second;
}

const char* Fonts::Terminated(std::string_view text) {
    scratch_.assign(text);
    return scratch_.c_str();
}

float Fonts::MeasureWidth(std::string_view utf8, int pixelSize) {
    TTF_Font* font = At(pixelSize);
    // The estimate is half the size per byte, not per character: 10 bytes at 16 pixels give 80.
    if (!font || utf8.empty()) return font ? 0.0f : static_cast<float>(utf8.size()) * pixelSize / 2.0f;
    int width = 0, height = 0;
    // A string_view need not end in NUL, which SDL_ttf relies on.
    if (TTF_SizeUTF8(font, Terminated(utf8), &width, &height) != 0) return 0;
    return static_cast<float>(width);
}

void Fonts::InstallAsTextMeasure() {
    if (!available()) return;
    SetTextMeasure([this](std::string_view utf8, int fontSize) { return MeasureWidth(utf8, fontSize); });
    measureInstalled_ = true;
}

}  // namespace engine::sdl
