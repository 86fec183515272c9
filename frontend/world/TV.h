#pragma once
// A room's message screen: a main text that can fade out after a message, and an alternate text
// for a message that stays (the host's wait). The practice arena shows "Exiting", the search and
// the hosting on it; without a screen the messages go nowhere.

#include <string>

#include "arena/art/FadeThingInOut.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"

class TV : public engine::Component {
public:
    // The last screen enabled.
    inline static engine::Handle<TV> Instance;

    engine::Handle<engine::Text> origTeleText;  // the main text
    engine::Handle<engine::Text> TeleText;      // the text in use: the main or the alternate one
    engine::Handle<engine::Text> AltTeleText;
    engine::Handle<FadeThingInOut> TeleTextFader;  // fades the main text; may be absent

    // On the main or the alternate text, at full strength.
    static void SetTxt(const std::string& msg, bool alt);
    // On the main text, fading out over fadetime seconds.
    static void SetTxt(const std::string& msg, float fadetime);
    void FadeTxt(const std::string& msg, float fadetime);
    void SetTxtFullAlpha();
    void SetAlt(bool alt);

    // Makes the screen's texts and fader on the object (the arena's screen, inactive until a room
    // turns it on).
    static void Build(engine::GameObject& screen);

protected:
    void OnEnable() override;
};
