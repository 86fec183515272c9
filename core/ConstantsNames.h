/*
 * Holds the game's fixed text as shared strings, so that code writing and reading a preference,
 * folder or scene uses one spelling. Nothing here runs or changes after start-up: each std::string
 * is one inline object for the whole program, built during static initialisation, so a static
 * initialiser in another source file should not count on it being ready. The two lengths are
 * compile-time constants.
 */
#pragma once

#include <string>

// Fixed names of the game: scenes, stored-preference keys, folders, resources, display names and the
// backend status lines. Reached through Constants (Constants::SceneName_Arena).
struct ConstantsNames {
    // Scenes.
    static inline const std::string SceneName_Arena = "Room_Arena_Protolike";
    // The text can differ from the constant's name, as it does here and for the arena and the map
    // maker, so look for a scene by its text.
    static inline const std::string SceneName_MainMenu = "KruvMenu";
    static inline const std::string SceneName_MapMaker = "MapEditor";
    static inline const std::string SceneName_GameLoadedScene = "GameLoadedScene";
    static inline const std::string SceneName_GamerJibeStart = "GamerJibeStart";
    static inline const std::string SceneName_Empty = "Empty";

    // Stored-preference keys.
    static inline const std::string PPMasterVolume = "mastervol";
    // Stored values are filed under these texts: changing one leaves a value saved earlier under
    // the old key unread. Keep the case as well, since the styles are mixed (musicvol, MyColour).
    static inline const std::string PPMusicVolume = "musicvol";
    static inline const std::string PPSFXVolume = "sfxvol";
    static inline const std::string PPLanguage = "language";
    static inline const std::string PPAllControls = "allcontrols";
    static inline const std::string PPControlScheme = "controlscheme";
    static inline const std::string PPTutorialDone = "tutorialdone";
    static inline const std::string PPMyColour = "MyColour";
    static inline const std::string PPMyBody = "MyBody";
    static inline const std::string PlayerPrefsKey_GSUsername = "GSUsername";
    static inline const std::string PlayerPrefsKey_GSPassword = "GSPassword";

    // Folders (joined to the data folder with a leading "/"), resources and file-name parts.
    static inline const std::string ReplaysDirectoryName = "Replays";
    static inline const std::string MapsDirectoryName = "CustomMaps";
    static inline const std::string MapImagesDirectoryName = "LocalPreviewImages";
    static inline const std::string DefaultMapsDir = "DefaultMaps";
    // Same text as DefaultMapsDir but a separate constant, so changing one leaves the other as it
    // is.
    static inline const std::string ResourcesDefaultMapFolder = "DefaultMaps";
    static inline const std::string ResourcesDefaultMapListName = "ListOfDefaultMaps";
    static inline const std::string PreviewImagesMapFolder = "PreviewImages";
    static inline const std::string PreviewImgAddendum = "MAPPREVIEWIMG";

    // Display names.
    static inline const std::string DefaultName = "Zaptortron";
    static constexpr int AutoUserNameLength = 16;
    // Leaves room for the 16 characters of AutoUserNameLength and the 10 of DefaultName; below 16,
    // automatic names would exceed the limit.
    static constexpr int MaxNameLength = 20;

    // Backend status lines; never shown to the player (player-facing texts are localised).
    static inline const std::string BackendInit = "Initialising backend client";
    static inline const std::string BackendLoggingOn = "Logging on to backend";
    static inline const std::string BackendLoggedOn = "Logged in";
    static inline const std::string SearchingForMatch = "Searching For Match";
    static inline const std::string MatchFound = "Match Found";
    static inline const std::string MatchNotFound = "Match not Found";
    static inline const std::string MatchError = "MatchError";
};
