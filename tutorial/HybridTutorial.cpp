/*
 * Leads from the menu into the tutorial. A press keeps the menu music and starts the replay;
 * ReplayDone then drops the music and opens the missions, and is also the path taken when the
 * replay is skipped or cannot be read. MenuMusic is the state these calls share.
 */
#include "tutorial/HybridTutorial.h"

#include "core/Constants.h"
#include "core/services/FrontEndServices.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "maps/GetLocalSavedMaps.h"
#include "match/GameMaster.h"
#include "match/MatchRecording.h"
#include "tutorial/ProperTutorialMan.h"

void HybridTutorial::TutorialButtonPressed() {
    if (Constants::NewDemoBuild) {
        ReplayDone();
        return;
    }
    MenuMusic = FrontEnd().KeepMenuMusic();
    PlayTheReplay();
}

std::shared_ptr<MatchRecording> HybridTutorial::ReadRecording(std::string_view text) {
    auto recording = std::make_shared<MatchRecording>();
    if (!engine::FromJsonText(text, *recording, "The intro replay")) return nullptr;
    recording->DeSerialize();
    return recording;
}

void HybridTutorial::PlayTheReplay() {
    const std::optional<std::string> text = GetLocalSavedMaps::ResourceText(ReplayResource);
    std::shared_ptr<MatchRecording> recording = text ? ReadRecording(*text) : nullptr;
    GameMaster* gm = GameMaster::Current();
    if (!recording || !gm) {
        // Without its intro the tutorial still teaches: straight to the missions.
        engine::Log::Warning("The intro replay could not be read; the missions start at once");
        ReplayDone();
        return;
    }
    gm->CustomMatchReplayLaunched(std::move(recording), false, true);
}

void HybridTutorial::ReplayDone() {
    // The handle can be empty here, since the new event mode arrives without keeping any music.
    if (MenuMusic) engine::Destroy(MenuMusic.get());
    MenuMusic = nullptr;
    ProperTutorialMan::TutorialButtonPressed();
}

void HybridTutorial::DropUnadoptedMenuMusic() {
    engine::GameObject* music = MenuMusic.get();
    // A parent means the replay's arena has adopted the music, so only an orphan is destroyed; the
    // handle is cleared either way.
    if (music && !music->transform().parent()) engine::Destroy(music);
    MenuMusic = nullptr;
}
