#pragma once
// Play-testing the map being edited: it is turned into a record (nothing is written) and handed to
// the menu scene, whose lobby plays it (a device without a lobby plays it at once); in the menus a
// "Back to editor" button reopens the editor with that map. A map the arena could not be played
// on is not started: the user is told why instead.

#include <memory>
#include <optional>
#include <string>

#include "engine/Handle.h"

class MapData;
namespace engine {
class GameObject;
}  // namespace engine

struct TestMapButton {
    TestMapButton() = delete;

    // The map handed from the editor to the menu scene.
    inline static std::shared_ptr<MapData> MapToLoad;
    // Why the last play-test did not start; empty when it did.
    inline static std::string LastRefusal;

    static void ButtonPressed() { ActuallyTest(); }
    static void ActuallyTest();
    // The menu scene has loaded for the play-test: the match starts on the map.
    static void MenuSceneLoaded();
    // Why a local two-player match cannot be played on the map; none when it can.
    static std::optional<std::string> WhyItCannotStart(const MapData& map);
};

struct BackToEditorButton {
    BackToEditorButton() = delete;

    // The map under test, reopened by the return button; cleared by it or by the lobby's back button.
    inline static std::shared_ptr<MapData> TestMap;
    // The return button, while the menu scene shows it.
    inline static engine::Handle<engine::GameObject> ButtonGOB;

    // Puts the return button into the menu scene while a test map is kept.
    static void MenuSceneLoaded();
    static void ButtonHit();
    // The play-test ends without going back: the map is forgotten and the return button goes.
    static void PlayTestOver();
};
