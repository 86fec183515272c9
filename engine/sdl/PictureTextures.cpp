/*
 * Keeps one SDL texture per picture name and hands it out again while the picture's version stays
 * the same. When the version differs, Get destroys the old texture, so a pointer from an earlier
 * call must not be kept across a change. The textures belong to this object and go with it, which
 * has to happen before the renderer is destroyed.
 */
#include "engine/sdl/PictureTextures.h"

#include <algorithm>
#include <vector>

namespace engine::sdl {

PictureTextures::~PictureTextures() {
    for (auto& [name, made] : made_)
        if (made.texture) SDL_DestroyTexture(made.texture);
}

SDL_Texture* PictureTextures::Get(std::string_view name, const StoredPicture& picture) {
    auto found = made_.find(name);
    if (found != made_.end() && found->second.version == picture.version) return found->second.texture;
    if (found == made_.end()) found = made_.emplace(std::string(name), Made{}).first;
    Made& made = found->second;
    if (made.texture) SDL_DestroyTexture(made.texture);
    // Noted before the texture is made, so a failed attempt is not repeated until the version
    // changes.
    made.version = picture.version;
    made.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width,
                                     picture.height);
    if (!made.texture) return nullptr;
    // The picture's rows run bottom to top, a texture's top to bottom.
    std::vector<Color32> rows(picture.pixels.size());
    const auto width = static_cast<std::size_t>(picture.width);
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.pixels.begin() + static_cast<std::ptrdiff_t>(width * static_cast<std::size_t>(y)), width,
                    rows.begin() + static_cast<std::ptrdiff_t>(width * static_cast<std::size_t>(picture.height - 1 - y)));
    SDL_UpdateTexture(made.texture, nullptr, rows.data(), picture.width * static_cast<int>(sizeof(Color32)));
    return made.texture;
}

}  // namespace engine::sdl
