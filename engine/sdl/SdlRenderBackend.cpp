/*
 * Runs a frame from world to pixels: the world is gathered once into a list, cameras with a
 * texture draw that list into their own offscreen targets, and the screen cameras and UI then draw
 * it onto the main target. Render presents the result, while SaveScreenshot captures it instead.
 * Drawers hold textures of their target's renderer, so a drawer always goes before the target it
 * draws on.
 */
#include "engine/sdl/SdlRenderBackend.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Screen.h"

namespace engine::sdl {

SdlRenderBackend::SdlRenderBackend(std::unique_ptr<RenderTarget> target) : target_(std::move(target)) {
    fonts_.InstallAsTextMeasure();
}

// Members go in reverse order of declaration, so the drawers are destroyed before fonts_ and
// target_, which they use.
SdlRenderBackend::~SdlRenderBackend() = default;

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(int width, int height) {
    std::unique_ptr<OffscreenTarget> target = OffscreenTarget::Create(width, height);
    if (!target) return nullptr;
    return std::make_unique<SdlRenderBackend>(std::move(target));
}

void SdlRenderBackend::DrawFrame(World& world) {
    if (target_->SizeChanged()) {
        drawer_.reset();  // its textures belong to the renderer about to go
        target_->Rebuild();
    }
    // Made on the first frame and again after a size change, which also discards the kept floor
    // pictures.
    if (!drawer_) drawer_ = std::make_unique<SceneDrawer>(target_->renderer(), target_->pixels(), fonts_);
    drawer_->SetKeepFloors(keepFloors_);
    int width = 0, height = 0;
    target_->OutputSize(width, height);
    const Letterbox box = Letterbox::Fit(Screen::width(), Screen::height(), width, height);
    list_.Gather(world);
    drawer_->ClearAround(list_.screenCameras(), box);
    // Texture cameras come first, so the screen cameras find this frame's pictures in the
    // textures.
    for (const Camera* camera : list_.textureCameras()) DrawIntoTexture(*camera);
    for (const Camera* camera : list_.screenCameras()) drawer_->DrawCamera(*camera, list_, box);
    drawer_->DrawUI(list_, box);
    drawer_->EndFrame();
    // Taken after EndFrame so that the final flush is counted. Texture cameras draw with painters
    // of their own and are not included.
    lastFrameDrawCalls_ = drawer_->painter().TakeDrawCalls();
}

void SdlRenderBackend::Render(World& world) {
    DrawFrame(world);
    target_->Present();
}

bool SdlRenderBackend::SaveScreenshot(World& world, const std::string& path) {
    DrawFrame(world);
    const std::optional<Picture> picture = target_->Capture();
    return picture && picture->SavePng(path);
}

void SdlRenderBackend::DrawIntoTexture(const Camera& camera) {
    const std::shared_ptr<RenderTexture>& texture = camera.targetTexture;
    // Slots hold their textures weakly, so a slot never keeps one alive and is dropped here once
    // its texture is gone.
    std::erase_if(textureSlots_, [](const TextureSlot& slot) { return slot.texture.expired(); });
    auto slot = std::find_if(textureSlots_.begin(), textureSlots_.end(),
                             [&](const TextureSlot& s) { return s.texture.lock() == texture; });
    // A texture that went from 256x256 to 512x256 needs a new target, and with it a new drawer.
    if (slot == textureSlots_.end() || slot->target->width() != texture->width() ||
        slot->target->height() != texture->height()) {
        std::unique_ptr<OffscreenTarget> target =
            OffscreenTarget::Create(texture->width(), texture->height());
        // An existing slot is still untouched at this point, and the texture keeps its earlier
        // picture. Creation is tried again on the next frame.
        if (!target) return;
        auto drawer = std::make_unique<SceneDrawer>(target->renderer(), target->pixels(), fonts_);
        if (slot == textureSlots_.end())
            slot = textureSlots_.insert(textureSlots_.end(), TextureSlot{texture, nullptr, nullptr});
        // The old drawer's textures belong to the old renderer: it goes first.
        slot->drawer = std::move(drawer);
        slot->target = std::move(target);
    }
    // Both sizes are the texture's own, so the picture fills it without bars.
    const Letterbox whole =
        Letterbox::Fit(texture->width(), texture->height(), texture->width(), texture->height());
    slot->drawer->SetKeepFloors(keepFloors_);
    slot->drawer->ClearAround({&camera}, whole);
    slot->drawer->DrawCamera(camera, list_, whole);
    slot->drawer->EndFrame();
    if (const std::optional<Picture> picture = slot->target->Capture()) picture->CopyInto(*texture);
}

}  // namespace engine::sdl
