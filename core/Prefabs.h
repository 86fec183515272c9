#pragma once
// The table of object templates the game makes things from, as names in the engine's template
// registry. Each field defaults to its own name; the persistent template may point one elsewhere.

#include <string>

#include "core/PlayerAppearance.h"
#include "core/Things.h"
#include "core/services/EditorServices.h"
#include "engine/Component.h"

class Prefabs : public engine::Component {
public:
    // Palette, arena pieces and the missions' music.
    std::string Colours = "Colours";
    std::string Player = "Player";
    std::string Cursor = "Cursor";
    std::string Receptacles = "Receptacles";
    std::string Volume = "Volume";
    std::string BaseCore = "BaseCore";
    std::string EnergyPipe = "EnergyPipe";
    std::string ExclusionZone = "ExclusionZone";
    std::string TriggerZone = "TriggerZone";
    std::string ProperTuteMusic = "ProperTuteMusic";
    std::string Num = "Num";
    // Map-editor elements.
    std::string MapMaker_Volume = "MapMaker_Volume";
    std::string MapMaker_Base = "MapMaker_Base";
    std::string MapMaker_PowerNode = "MapMaker_PowerNode";
    std::string MapMaker_Pipe = "MapMaker_Pipe";
    std::string MapMaker_Block = "MapMaker_Block";
    std::string MapMaker_SpawnZone = "MapMaker_SpawnZone";
    std::string MapMaker_ExclusionZone = "MapMaker_ExclusionZone";
    std::string MapMaker_TriggerZone = "MapMaker_TriggerZone";
    // Character bodies.
    std::string ZaptorVexa = "ZaptorVexa";
    std::string RoboTron = "RoboTron";
    std::string Ninjama = "Ninjama";
    std::string Kingdog = "Kingdog";
    std::string Sally = "Sally";
    std::string Pig = "Pig";
    // Effects.
    std::string KruvBlockSplosion = "KruvBlockSplosion";
    std::string KruvPlayerSplosion = "KruvPlayerSplosion";
    std::string ZaptorBeamEnd = "ZaptorBeamEnd";
    std::string PowerLines = "PowerLines";
    std::string Shadow = "Shadow";
    std::string EnergyBall = "EnergyBall";
    std::string Ringu = "Ringu";
    std::string LineRing = "LineRing";
    std::string Circlu = "Circlu";
    std::string ZaptorHit = "ZaptorHit";
    std::string StaticEnergyBall = "StaticEnergyBall";
    std::string ZaptorBeam = "ZaptorBeam";
    std::string Kamehameha = "Kamehameha";
    // Block art.
    std::string BlockART_Wall = "BlockART_Wall";
    std::string BlockART_Pgen = "BlockART_Pgen";
    std::string BlockART_Zaptor = "BlockART_Zaptor";
    std::string BlockART_InertBlock = "BlockART_InertBlock";
    std::string BlockART_SuperInertBlock = "BlockART_SuperInertBlock";
    std::string BlockART_IndieShop = "BlockART_IndieShop";
    // Receptacle groups and one-shot effects.
    std::string Holegroup = "Holegroup";
    std::string ZaptorHolegroup = "ZaptorHolegroup";
    std::string ShopHolegroup = "ShopHolegroup";
    std::string Splosion = "Splosion";
    std::string PlayerDeath = "PlayerDeath";
    std::string HitButtonDing = "HitButtonDing";
    // Blocks.
    std::string Wall = "Wall";
    std::string Pgen = "Pgen";
    std::string Zaptor = "Zaptor";
    std::string WeakWall = "WeakWall";
    std::string SuperWall = "SuperWall";
    std::string FuelNode = "FuelNode";
    std::string IndieShop = "IndieShop";
    // Match screens.
    std::string BlockerCanvas = "BlockerCanvas";
    std::string Versus = "Versus";
    std::string NewWinLose = "NewWinLose";
    std::string WinLoseMenu = "WinLoseMenu";
    // Menus and menu pieces.
    std::string MenuItemPrefab = "MenuItemPrefab";
    std::string MenuItemPrefabDiscord = "MenuItemPrefabDiscord";
    std::string MenuItemPrefabKickStarter = "MenuItemPrefabKickStarter";
    std::string MenuVolumePrefab = "MenuVolumePrefab";
    std::string MenuJoin = "MenuJoin";
    std::string JoinHostSpectate = "JoinHostSpectate";
    std::string MenuChangeUserName = "MenuChangeUserName";
    std::string MenuKeyBinds = "MenuKeyBinds";
    std::string MenuChooseAI = "MenuChooseAI";
    std::string MenuKickstarter = "MenuKickstarter";
    std::string Thanks = "Thanks";
    std::string OldVersionNoOnline = "OldVersionNoOnline";
    std::string TweakControls = "TweakControls";
    std::string TweakControlsAndroid = "TweakControlsAndroid";
    std::string ThanksPeople = "ThanksPeople";
    std::string CustomizeCharacter = "CustomizeCharacter";
    std::string ExtraHostGame = "ExtraHostGame";
    std::string InGameMenu = "InGameMenu";
    std::string LobbyMenu = "LobbyMenu";
    std::string AccountMenu = "AccountMenu";
    std::string ReplayMenu = "ReplayMenu";
    std::string CharacterCreatorMenu = "CharacterCreatorMenu";
    std::string UIPopupMessage = "UIPopupMessage";
    std::string EnterMapNameModal = "EnterMapNameModal";
    std::string ControlTweakBar = "ControlTweakBar";
    std::string ControlTweakFloat = "ControlTweakFloat";
    std::string ControlTweakBool = "ControlTweakBool";
    std::string ControlResetButton = "ControlResetButton";
    // Tutorial and message pieces.
    std::string TuteDemoMessage = "TuteDemoMessage";
    std::string SwitchEventMode = "SwitchEventMode";
    std::string EventModeLobby = "EventModeLobby";
    std::string RightSideOfScreenMessage = "RightSideOfScreenMessage";
    std::string BottomOfScreenMessage = "BottomOfScreenMessage";
    std::string YouWinTutorial = "YouWinTutorial";
    std::string GoalOutline = "GoalOutline";
    std::string Intertitle = "Intertitle";
    std::string CatPawDpad = "CatPawDpad";
    std::string CatPawAction = "CatPawAction";
    std::string OneByOneGoal = "OneByOneGoal";
    std::string VirtualJoystick = "VirtualJoystick";
    std::string TapFeedback = "TapFeedback";
    // Lobby pieces.
    std::string LobbyMapParent = "LobbyMapParent";
    std::string SpawnPoint = "SpawnPoint";
    std::string LobbyPlayer = "LobbyPlayer";
    std::string LobbySpectatorBox = "LobbySpectatorBox";
    std::string LobbyKickBox = "LobbyKickBox";

    // The block template of a kind; Wall for kinds without one of their own.
    const std::string& GetThing(Things ting) const;
    // The body art of a Characters value; ZaptorVexa for any other value.
    const std::string& GetCharacterArt(int CharacterNum) const;
    // The editor element of a tool; null for tools without one (Select, BGGrid, Copy, others).
    const std::string* GetMapEditorElement(MapEditorToolMode element) const;
    // The art template of a block kind; null for kinds without art.
    const std::string* GetBlockArt(Things whatami) const;
};
