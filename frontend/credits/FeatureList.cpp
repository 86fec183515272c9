/*
 * Fills two labels when their components start: a version string built from two constants, and a
 * feature list that shows built-in text at once and is overwritten when the backend's answer
 * arrives.
 */
#include "frontend/credits/FeatureList.h"

#include "core/services/OnlineServices.h"

const char* const PopulateFeatureList::defaulttext =
    "Currently in early access.\n\nCompleted features...\n* Windows build.\n* Many players and teams per match.\n"
    "* Pre-match lobby with chat.\n* Procedural maps.\n* Freeform maps.\n* Map Editor.\n* Spectate matches.\n"
    "* Save and watch replays.\n\nComing features...\n* Mac and Linux builds.\n* Ladder ranking system.\n"
    "* Leaderboards.\n* Character customization.\n* Emotes.\n* More gameplay options.\n"
    "* Vertical zaptors, bigger zaptors.\n* Expanded social elements.\n";

// Major 24 and Minor 0 give "v24.0.Lite.Mobile".
std::string VersionSetter::VersionText() {
    return "v" + std::to_string(Major) + "." + std::to_string(Minor) + ".Lite.Mobile";
}

void VersionSetter::Start() {
    if (engine::Text* text = Tmesh.get()) text->text = VersionText();
}

void PopulateFeatureList::Start() {
    if (engine::Text* text = Display.get()) text->text = defaulttext;
    // The callback captures a copy of the handle instead of this, so a late answer touches no
    // member of the component.
    const engine::Handle<engine::Text> display = Display;
    Online().GetPropertyText(shortcode, listkey, [display](const std::string& list) {
        if (engine::Text* text = display.get()) text->text = list;
    });
}
