#pragma once
// A volume row of the audio menu: seven steps from silent to full, shown as a bar that fills.
// Left and right step the level; each step sets the mixer parameter of the row's key and stores
// it at once. The bar's seven parts can be clicked to jump to a step.

#include <string>

#include "engine/Handle.h"
#include "engine/UIElements.h"
#include "frontend/menus/MyMenuItem.h"

class MenuVolControl : public MyMenuItem {
public:
    // The lit bar (filled to the level) over the dim one, and the row's frame.
    engine::Handle<engine::Image> On, Off, Spritebox;
    engine::Handle<engine::Text> Icon;
    // The mixer parameter and the stored key.
    std::string volname;
    int currentIncrement = 6;

    static constexpr float minVolume = -80;
    static constexpr float oneFromMinVolume = -20;
    static constexpr float maxVolume = 0;
    static constexpr int Steps = 6;

    void Init(const std::string& volumeName);
    // Reads the mixer and shows its level.
    void SetupLevels();
    void PositionMask(float ratio);
    // How far the lit bar reaches, 0..1.
    float MaskRatio() const;
    // Steps one at a time to the bar part clicked, storing each level on the way.
    void ButtonPressed(int whichbutton);
    // Decibels of a step: -80 for 0, else -20 + 20 * step / 6.
    static float LevelOfStep(int step);

    void Highlight(bool dohighlight, bool disablebox) override;
    bool LeftRight(bool left) override;
    bool Activate() override { return false; }

    // The template's bar parts (MenuTemplates).
    void BuildBars();
};
