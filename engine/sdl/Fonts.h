#pragma once
// The game's typeface, DejaVu Sans from the system, opened once per pixel size through SDL2_ttf.
// Without the font file the game still runs: texts are measured roughly and not drawn, and the
// log says what to install.

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>

namespace engine::sdl {

class Fonts {
public:
    // $BEAMFIELD_FONT when set, else the first DejaVu Sans found in the usual system folders;
    // empty when there is none.
    static std::string FindFontFile();

    // An empty path looks the font up with FindFontFile.
    explicit Fonts(std::string path = {});
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    bool available() const { return !path_.empty(); }

    // The font at that size (clamped to 4..256 pixels); null without a font.
    TTF_Font* At(int pixelSize);
    // Width in pixels of one line of UTF-8 text.
    float MeasureWidth(std::string_view utf8, int pixelSize);
    // Makes the UI measure text with this font until the object goes.
    void InstallAsTextMeasure();

    // A NUL-terminated copy of the text in a reused buffer, for the C interfaces.
    const char* Terminated(std::string_view text);

private:
    std::string path_;
    bool ttfStarted_ = false;
    bool measureInstalled_ = false;
    std::map<int, TTF_Font*> sizes_;
    std::string scratch_;
};

}  // namespace engine::sdl
