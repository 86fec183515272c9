#pragma once
// The lobby screen: the map preview with the seats, the host's map choice (tabs for the built-in,
// procedural and custom maps), the members with their marks, the chat and the ready button. A
// member sees the client controls in place of the host's. Each opening takes the lobby's current
// record; after a match of this lobby it selects the lobby's map on the list again.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"
#include "maps/DefaultMapType.h"
#include "maps/MapData.h"
#include "maps/MapTabs.h"

class PCGMapOptionsUI;
class PopulateDefaultMapsList;

class Lobby : public engine::Component {
public:
    inline static engine::Handle<Lobby> Instance;

    engine::Handle<engine::GameObject> MapScrollView;
    engine::Handle<PopulateDefaultMapsList> MapList;
    engine::Handle<PCGMapOptionsUI> PcgOptions;
    std::vector<engine::Handle<engine::GameObject>> HostControls, ClientControls;
    DefaultMapType MapType = DefaultMapType::Arena;
    std::shared_ptr<MapData> custommap;

    void LoadLastMatchData();
    void MapSelected(DefaultMapType maptype, bool onInit, std::shared_ptr<MapData> map);
    void MapOptionsChanged();
    void TabPressed(MapTabs whichtab);
    void BackButtonPressed();
    static void QuitLobby();

protected:
    // The screen exists from the moment it is built, so a map can be handed to it before it starts.
    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

// The ready button: each press toggles this device's readiness; the label names the next press.
class ReadyButton : public engine::Component {
public:
    engine::Handle<engine::Text> ReadyLaunchButtonText;
    bool Ready = false;

    void ButtonHit();
};
