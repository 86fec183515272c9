/*
 * Runs one volume row. Clicks and left or right all end in LeftRight, which moves
 * currentIncrement, redraws the bar, and writes both the mixer and the stored preference.
 * BuildBars has to come before Init, because Init fills the icon, the colours and the bar through
 * the handles BuildBars sets and skips those that are empty. The mixer, not the preference, is
 * what SetupLevels reads.
 */
#include "frontend/options/MenuVolControl.h"

#include <cstdlib>

#include "core/Constants.h"
#include "core/References.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "frontend/menus/MenuTemplates.h"

namespace {

// One clickable part of the bar.
class VolumeBarPart : public engine::PointerTarget {
public:
    engine::Handle<MenuVolControl> Row;
    int Step = 0;
    void OnPointerClick() override {
        // The row is looked up at each click, and a click does nothing when the handle is empty.
        if (MenuVolControl* row = Row.get()) row->ButtonPressed(Step);
    }
};

constexpr float BarWidth = 210;
constexpr float BarHeight = 18;

// A picture of each volume: everything, the music, the effects.
const char* IconOf(const std::string& volname) {
    if (volname == Constants::PPMusicVolume) return "\u266B";
    if (volname == Constants::PPSFXVolume) return "\u2736";
    return "\u266B\u2736";
}

// Without the player colours the row falls back to white, fully opaque when highlighted and at a
// quarter otherwise.
engine::Color MenuColour(bool highlighted) {
    const playerColours* colours = Refs::Ref ? Refs::Ref->_playerColours.get() : nullptr;
    if (!colours) return highlighted ? engine::Color(1, 1, 1, 1) : engine::Color(1, 1, 1, 0.25f);
    return highlighted ? colours->MenuHighlighted : colours->MenuBoxUnhighlighted;
}

}  // namespace

// Silence is a jump, not part of the even scale: step 0 gives -80, step 1 about -16.7, step 3
// gives -10 and step 6 gives 0. No step gives -20 itself.
float MenuVolControl::LevelOfStep(int step) {
    if (step <= 0) return minVolume;
    return oneFromMinVolume + (maxVolume - oneFromMinVolume) * static_cast<float>(step) / Steps;
}

void MenuVolControl::Init(const std::string& volumeName) {
    volname = volumeName;
    if (engine::Text* icon = Icon.get()) icon->text = IconOf(volname);
    Highlight(false, false);
    SetupLevels();
}

void MenuVolControl::SetupLevels() {
    float level = 0;
    engine::AudioMixer::Main().GetFloat(volname, level);
    // The inverse of LevelOfStep: -10 gives (-10 + 20) / 20 = 0.5, which is step 3. Levels from
    // -80 to -20 all show as an empty bar. A level between steps shows its exact ratio while the
    // step is rounded: -12 fills 0.4 of the bar and counts as step 2, so the next step right goes
    // to 3.
    const float ratio = level == minVolume ? 0 : engine::Mathf::Clamp01((level - oneFromMinVolume) / -oneFromMinVolume);
    PositionMask(ratio);
    currentIncrement = engine::Mathf::RoundToInt(ratio * Steps);
}

void MenuVolControl::PositionMask(float ratio) {
    if (engine::Image* lit = On.get()) lit->fillAmount = engine::Mathf::Clamp01(ratio);
}

float MenuVolControl::MaskRatio() const {
    const engine::Image* lit = On.get();
    return lit ? lit->fillAmount : 0;
}

// At either end the clamp keeps the step, and the same level is simply set and stored again.
bool MenuVolControl::LeftRight(bool left) {
    currentIncrement = std::clamp(currentIncrement + (left ? -1 : 1), 0, Steps);
    PositionMask(static_cast<float>(currentIncrement) / Steps);
    const float level = LevelOfStep(currentIncrement);
    engine::AudioMixer::Main().SetFloat(volname, level);
    engine::PlayerPrefs::SetFloat(volname, level);
    engine::PlayerPrefs::Save();
    return true;
}

void MenuVolControl::ButtonPressed(int whichbutton) {
    // The distance is taken once, before the loop, because LeftRight changes currentIncrement.
    // From step 2, a click on part 5 gives 3 and steps right three times; a click on the current
    // step does nothing.
    const int d = whichbutton - currentIncrement;
    for (int i = 0; i < std::abs(d); ++i) LeftRight(d < 0);
}

// The box and the lit bar change only their alpha and keep their own tints, while the icon takes
// the whole menu colour.
void MenuVolControl::Highlight(bool dohighlight, bool disablebox) {
    (void)disablebox;
    const engine::Color colour = MenuColour(dohighlight);
    if (engine::Image* box = Spritebox.get()) box->color.a = colour.a;
    if (engine::Text* icon = Icon.get()) icon->color = colour;
    if (engine::Image* lit = On.get()) lit->color.a = dohighlight ? 1 : 0.6f;
}

void MenuVolControl::BuildBars() {
    engine::GameObject& root = *gameObject();
    Spritebox = Box.get();
    DoSetBlackBoxWidth = false;
    auto addBox = [&root](const char* name, engine::Vector3 at, engine::Vector2 size) {
        engine::GameObject* object = engine::CreateGameObject(name, &root.transform());
        object->transform().SetLocalPosition(at);
        object->AddComponent<engine::UIRect>()->size = size;
        return object;
    };
    const float barX = 40;
    engine::GameObject* icon = addBox("Speaker", {-140, 0, 0}, {70, MenuTemplates::RowHeight - 12});
    auto* iconText = icon->AddComponent<engine::Text>();
    iconText->fontSize = MenuTemplates::FontSize;
    iconText->alignment = engine::TextAnchor::MiddleCenter;
    Icon = iconText;
    auto* dim = addBox("Off", {barX, 0, 0}, {BarWidth, BarHeight})->AddComponent<engine::Image>();
    dim->color = engine::Color(1, 1, 1, 0.15f);
    Off = dim;
    auto* lit = addBox("On", {barX, 0, 0}, {BarWidth, BarHeight})->AddComponent<engine::Image>();
    lit->color = engine::Color(0.45f, 0.95f, 1.0f, 1);
    On = lit;
    // Part 0 sits at the bar's left end (silence); parts 1-6 split the bar.
    const float part = BarWidth / Steps;
    // Each part is 210 / 6 = 35 wide and the bar runs from -65 to 145. Part 0 is centred at -82.5,
    // so it lies just left of the bar, part 1 covers -65 to -30, and part 6 ends at 145. The parts
    // are as tall as the row, which makes the thin bar easier to hit.
    for (int step = 0; step <= Steps; ++step) {
        const float x = barX - BarWidth / 2 + part * (static_cast<float>(step) - 0.5f);
        engine::GameObject* object = addBox("Step", {x, 0, 0}, {part, MenuTemplates::RowHeight});
        auto* target = object->AddComponent<VolumeBarPart>();
        target->Row = this;
        target->Step = step;
    }
}
