#pragma once
// The front end's stored settings: the language, the tutorial flag, the three mixer volumes and
// the local appearance. They are loaded once per process, when the menu scene first starts (the
// language and the flag before any menu is built), and each is written to disk as soon as it
// changes (the tutorial flag by the missions, TutorialDoneMark). A stored value of the wrong type
// or out of range is logged and the default kept.

#include "engine/Component.h"

class LoadSavedOptions : public engine::Component {
public:
    inline static bool loaded = false;

    static void LoadLangauge();
    static void LoadTuteDone();
    static void LoadAudioLevels();
    static void LoadAudioLevel(const std::string& volname);
    static void LoadAppearance();

    // Each stores its setting and writes the store at once.
    static void SaveLangauge();
    static void SaveAppearance();

protected:
    void OnEnable() override;
    void Start() override;
};

// The scene button that forgets every stored preference (the control preferences too). What is
// loaded stays in effect until the game restarts.
struct clearlocalprefs {
    clearlocalprefs() = delete;
    static void ClearLocalPrefs();
};
