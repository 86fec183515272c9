#include "frontend/options/VolumeControl.h"

#include <algorithm>

#include "engine/Audio.h"

void VolumeControl::Start() {
    const engine::Handle<VolumeControl> self(this);
    if (MySlider* slider = Slider.get())
        slider->DoThis = [self](int index) {
            if (VolumeControl* volume = self.get()) volume->SteppedOn(index);
        };
    if (const engine::LineRenderer* line = Lren.get()) {
        minX = line->GetPosition(0).x;
        maxX = line->GetPosition(1).x;
    }
    extent = maxX - minX;
}

float VolumeControl::LevelFor(float along) {
    return along <= 0 ? Silent : Quietest - Quietest * std::clamp(along, 0.0f, 1.0f);
}

void VolumeControl::SteppedOn(int index) {
    // A line no longer than one tile has no positions between the ends: the first tile is silence,
    // any other full volume (rather than a division by zero).
    const float steps = extent - 1;
    const float along = steps > 0 ? static_cast<float>(index) / steps : (index > 0 ? 1.0f : 0.0f);
    if (engine::LineRenderer* line = Lren.get())
        line->SetPosition(1, {minX + (maxX - minX) * std::clamp(along, 0.0f, 1.0f), 0, 0});
    engine::AudioMixer::Main().SetFloat(AudioLevelName, LevelFor(along));
    if (engine::AudioSource* sound = SFX.get()) sound->Play();
}
