#pragma once
// One entry of a map choice list: the map's name and preview picture. Choosing it tells whichever
// map-choosing screen is open: the host-game menu, else a lobby screen, else the editor's load
// list, else (only for a person's choice) the event-mode lobby.

#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"
#include "maps/DefaultMapType.h"
#include "maps/MapData.h"
#include "maps/MatchGameOptionsData.h"

class MapMenuItem : public engine::Component {
public:
    engine::Handle<engine::Text> MapName;
    engine::Handle<engine::Image> BG;  // shown while the entry is the chosen one
    engine::Handle<engine::Image> MapPic;

    // A custom map's game options as they were when the entry was made.
    std::optional<MatchGameOptionsData> origData;
    DefaultMapType whichami = DefaultMapType::Arena;
    // The map of a custom or resource entry; null for built-in types.
    std::shared_ptr<MapData> customMapData;

    // A built-in map type. It chooses itself when select is set, or, once a lobby match has been
    // played, when it is the pending match's map type.
    void Init(DefaultMapType map, bool select);
    // A map given as data; without a preview it shows the Random type's picture.
    void InitCustom(std::shared_ptr<MapData> map, std::optional<std::string> previewSprite);

    // A person's choice.
    void Select();
    // Chosen again as when the list was filled.
    void ReSelect();
    void ActuallySelect(bool onInit);

    void Deselect();
    void VisualSelect();

    // The entries of the scene, those being cleared away left out.
    static std::vector<MapMenuItem*> All();

private:
    void ShowPicture(const std::optional<std::string>& sprite);
    // A custom map goes out with the options its file holds, undoing changes made since.
    void RestoreOptions();
};

// The entry's button: pressing it is a person's choice, and the entry lights while it has the
// focus.
class MapMenuItemHighlighter : public engine::Button {
public:
    engine::Handle<MapMenuItem> Item;

    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
};
