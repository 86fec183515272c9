#pragma once
// The three steps of the event-mode wizard. Each sets the wizard's title and first control as it
// starts, and moves the wizard on once answered (at once when there is nothing to ask).

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"
#include "maps/MapData.h"
#include "maps/PopulateDefaultMapsList.h"

class EventModeNumPlayersButton;

// How many people: one button per number from 1 up to the pads there are (at least 2, at most 6).
class EventModeNumPlayers : public engine::Component {
public:
    // The button of one person, copied for every further number.
    engine::Handle<EventModeNumPlayersButton> NumPlayersButton;
    int maxPlayers = 6;

    static constexpr int FewestChoices = 2, MostPlayers = 6;
    static constexpr float ButtonSpacing = 52;

    void CreateButtons();

protected:
    void Start() override;
};

class EventModeNumPlayersButton : public engine::Component {
public:
    engine::Handle<engine::Text> NumTxt;
    int num = 1;

    void Init(int nume);
    void ButtonPressed();
};

// Free-for-all or teams; asked only of an even number of people from four.
class EventModeGameMode : public engine::Component {
public:
    engine::Handle<engine::Selectable> ButtonOne;

    void FFAPressed();
    void TeamsPressed();
    void DoneHere();

protected:
    void Start() override;
};

// The maps for that many people in that mode, built-in types and named map files; a list of one
// picks itself.
class EventModeChooseMap : public engine::Component {
public:
    engine::Handle<engine::GameObject> MapsParent;
    engine::Handle<PopulateDefaultMapsList> Populator;
    std::vector<std::shared_ptr<MapData>> DefaultFileMaps, CustomFileMaps;

    void PopulateMaps();
    // The first map of that name, or null.
    static std::shared_ptr<MapData> getfileMap(const std::vector<std::shared_ptr<MapData>>& maps,
                                               const std::string& name);
    void DoneHere();

protected:
    void Start() override;
};
