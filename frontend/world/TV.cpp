/*
 * Shows a room's messages on whichever screen was enabled last. The static SetTxt calls find it
 * through Instance and do nothing without one; SetAlt then picks the text that is shown and
 * written. A new message stops a running fade, and a timed one starts its own afterwards.
 */
#include "frontend/world/TV.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "input/tweak/PanelWidgets.h"

void TV::OnEnable() {
    // Taken once: enabled again while the alternate text is in use, the main text stays the main.
    if (!origTeleText) origTeleText = TeleText;
    Instance = this;
}

void TV::SetAlt(bool alt) {
    if (engine::Text* main = origTeleText.get()) main->gameObject()->SetActive(!alt);
    if (engine::Text* other = AltTeleText.get()) other->gameObject()->SetActive(alt);
    TeleText = alt ? AltTeleText : origTeleText;
}

void TV::SetTxt(const std::string& msg, bool alt) {
    TV* screen = Instance.get();
    if (!screen) return;
    screen->SetAlt(alt);
    if (engine::Text* text = screen->TeleText.get()) text->text = msg;
    screen->SetTxtFullAlpha();
}

void TV::SetTxtFullAlpha() {
    FadeThingInOut* fader = TeleTextFader.get();
    if (!fader) return;
    // Stopped first, or a running fade could lower the alpha again.
    fader->StopFade();
    if (engine::Text* text = TeleText.get()) text->color.a = 1;
}

void TV::SetTxt(const std::string& msg, float fadetime) {
    if (TV* screen = Instance.get()) screen->FadeTxt(msg, fadetime);
}

void TV::FadeTxt(const std::string& msg, float fadetime) {
    // This ends the previous fade and restores full alpha, so it has to come before the new fade
    // starts.
    SetTxt(msg, false);
    FadeThingInOut* fader = TeleTextFader.get();
    if (!fader) return;
    fader->Visible = true;
    fader->Fade(false, fadetime, nullptr);
}

void TV::Build(engine::GameObject& screen) {
    constexpr float Height = 40;
    // On a screen 720 high the centre lands at 700, half of Height from the edge.
    screen.transform().SetPosition(
        {static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) - Height / 2, 0});
    engine::Text& main = widgets::Label(widgets::Box(&screen, "TeleText", {}, {900, Height}), "", 22);
    engine::Text& alt = widgets::Label(widgets::Box(&screen, "AltTeleText", {}, {900, Height}), "", 18);
    alt.gameObject()->SetActive(false);
    auto* fader = screen.AddComponent<FadeThingInOut>();
    fader->ThingsToFade = {&main};
    auto* tv = screen.AddComponent<TV>();
    // Both are set here, since OnEnable may have run inside AddComponent, when TeleText was still
    // empty.
    tv->TeleText = tv->origTeleText = &main;
    tv->AltTeleText = &alt;
    tv->TeleTextFader = fader;
}
