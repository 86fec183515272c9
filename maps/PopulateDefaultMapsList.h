#pragma once
// A list of maps to choose from: the built-in map types (and, for online play, the resource
// maps), or the custom maps of the device, one entry per map made from the entry template under
// Content, a row apart. The first entry a list makes chooses itself; later fills choose nothing
// (except the pending lobby match's map after a lobby match). The list that the lobby's tabs
// refill is Instance; an event-mode list is filled entry by entry by its wizard instead.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UISelectables.h"
#include "maps/DefaultMapType.h"
#include "maps/MapData.h"
#include "maps/MapPreviewImage.h"

class MapMenuItem;

class PopulateDefaultMapsList : public engine::Component {
public:
    inline static engine::Handle<PopulateDefaultMapsList> Instance;

    engine::Handle<engine::GameObject> Content;
    // The template each entry is made from; it carries a MapMenuItem.
    std::string MapItemTemplate = "MapMenuItem";
    bool StartWithCustom = false;
    bool Local = false;  // local play: no resource maps
    bool Event = false;  // filled by the event-mode wizard
    // Local play offers these after the built-in maps (Random, Procedural).
    std::vector<DefaultMapType> ExtraTypes;
    // Where up leads from the first entry, down from the last and right from every entry
    // (each optional).
    engine::Handle<engine::Selectable> Above, Below, Beside;
    // Hears the first entry's control (null for an empty list) after each fill.
    std::function<void(engine::Selectable* first)> WhenFilled;

    std::map<std::string, MapPreviewImage> CustomPreviewImages;
    std::map<std::string, MapPreviewImage> DefaultPreviewImages;

    // From one entry to the next, in canvas pixels.
    static constexpr float EntryHeight = 44;
    // The resource map that only the practice arena plays.
    static constexpr const char* PracticeRoomName = "practiceRoom";

    void PopulateListWithDefault();
    void PopulateListWithCustom();
    void ClearList();
    MapMenuItem* SpawnMapItem(DefaultMapType whichmap, std::optional<bool> doselect = std::nullopt);
    // Entries for maps given as data never choose themselves when they are made.
    MapMenuItem* SpawnMapItem(std::shared_ptr<MapData> map, std::optional<bool> doselect = std::nullopt);
    // The sprite that shows the map's preview: its custom preview, else its resource preview.
    std::optional<std::string> GetImage(const MapData& map) const;

    // The entries in list order.
    std::vector<MapMenuItem*> Entries() const;
    // Up and down run through the entries, and from the ends to Above and Below; then WhenFilled.
    // The fills link their entries themselves; a list filled entry by entry links once it is full.
    void LinkNavigation();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    MapMenuItem* NewEntry();
    bool select = true;
};
