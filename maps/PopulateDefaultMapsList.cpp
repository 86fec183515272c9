/*
 * Fills a menu with map entries and links them for up and down navigation. A fill clears the old
 * entries, spawns one per map and links the result last, because linking works on the entries
 * present at that moment. The select flag runs through every spawn: it starts true and each spawn
 * clears it, so only the first can use it unless the caller passes its own choice.
 */
#include "maps/PopulateDefaultMapsList.h"

#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "maps/GetLocalSavedMapPreviewImages.h"
#include "maps/GetLocalSavedMaps.h"
#include "maps/MapMenuItem.h"
#include "maps/MapPreviewSprites.h"

namespace {

// The built-in maps a list offers, in enumeration order.
constexpr DefaultMapType Offered[] = {
    DefaultMapType::Arena,         DefaultMapType::ArenaWithWall, DefaultMapType::ArenaBomberman,
    DefaultMapType::ArenaCentreNodes, DefaultMapType::ArenaDiagonal, DefaultMapType::ArenaSidewar,
    DefaultMapType::ArenaSuper,
};

}  // namespace

void PopulateDefaultMapsList::Start() {
    // The pictures are loaded before the event check because entries spawned one by one later look
    // them up too.
    CustomPreviewImages = GetLocalSavedMapPreviewImages::GetMapPreviewImages(false);
    DefaultPreviewImages = GetLocalSavedMapPreviewImages::GetMapPreviewImagesFromResources();
    if (Event) return;
    if (StartWithCustom) {
        PopulateListWithCustom();
    } else {
        PopulateListWithDefault();
    }
    // Reached only by lists that are not in event mode, so an event list never replaces the one
    // the tabs refill.
    Instance = this;
}

void PopulateDefaultMapsList::OnDestroy() {
    // Another list may have become Instance in the meantime; the comparison keeps this one from
    // clearing it.
    if (Instance.get() == this) Instance = nullptr;
}

void PopulateDefaultMapsList::PopulateListWithDefault() {
    ClearList();
    for (DefaultMapType type : Offered) SpawnMapItem(type);
    for (DefaultMapType type : ExtraTypes) SpawnMapItem(type);
    // Resource maps follow the built-in and extra types, without the practice room.
    if (!Local)
        for (std::shared_ptr<MapData>& map : GetLocalSavedMaps::GetMaps(true))
            if (map->Name != PracticeRoomName) SpawnMapItem(std::move(map));
    LinkNavigation();
}

void PopulateDefaultMapsList::PopulateListWithCustom() {
    ClearList();
    // Files that cannot be read are logged and left out by the reader.
    for (std::shared_ptr<MapData>& map : GetLocalSavedMaps::GetMaps(false)) SpawnMapItem(std::move(map));
    LinkNavigation();
}

void PopulateDefaultMapsList::ClearList() {
    engine::GameObject* content = Content.get();
    if (!content) return;
    for (engine::Transform* child : content->transform().children()) {
        // Out of sight and out of reach at once; gone at the end of the frame.
        child->gameObject()->SetActive(false);
        // Destroyed children stay under Content until the frame ends. Entries leaves them out,
        // which lets a refill in the same frame start again at row 0.
        engine::Destroy(child->gameObject());
    }
}

MapMenuItem* PopulateDefaultMapsList::SpawnMapItem(DefaultMapType whichmap, std::optional<bool> doselect) {
    // A given choice overrides the flag for this entry only, as the flag is cleared below.
    if (doselect) select = *doselect;
    MapMenuItem* item = NewEntry();
    if (item) item->Init(whichmap, select);
    select = false;
    return item;
}

MapMenuItem* PopulateDefaultMapsList::SpawnMapItem(std::shared_ptr<MapData> map, std::optional<bool> doselect) {
    if (doselect) select = *doselect;
    MapMenuItem* item = map ? NewEntry() : nullptr;
    if (item) {
        // The picture has to be looked up before the move, which leaves map null.
        const std::optional<std::string> picture = GetImage(*map);
        item->InitCustom(std::move(map), picture);
    }
    // Cleared even when no entry was made, so a default fill after this one does not choose its
    // first entry.
    select = false;
    return item;
}

std::optional<std::string> PopulateDefaultMapsList::GetImage(const MapData& map) const {
    // Both tables are keyed by map name, and a custom picture hides a resource picture of the same
    // name.
    if (const auto custom = CustomPreviewImages.find(map.Name); custom != CustomPreviewImages.end())
        return MapPreviewSprites::Custom(map.Name, custom->second);
    if (const auto resource = DefaultPreviewImages.find(map.Name); resource != DefaultPreviewImages.end())
        return MapPreviewSprites::Resource(map.Name, resource->second);
    return std::nullopt;
}

std::vector<MapMenuItem*> PopulateDefaultMapsList::Entries() const {
    std::vector<MapMenuItem*> entries;
    if (const engine::GameObject* content = Content.get())
        for (const engine::Transform* child : content->transform().children())
            if (!child->gameObject()->IsDestroying())
                if (auto* item = child->gameObject()->GetComponent<MapMenuItem>()) entries.push_back(item);
    return entries;
}

MapMenuItem* PopulateDefaultMapsList::NewEntry() {
    engine::GameObject* content = Content.get();
    if (!content) return nullptr;
    // Counted before the new entry exists, or it would count itself. With two entries present the
    // row is 2 and the new one sits at y = -88.
    const float row = static_cast<float>(Entries().size());
    engine::GameObject* entry = engine::Instantiate(MapItemTemplate, &content->transform());
    if (!entry) return nullptr;
    entry->transform().SetLocalPosition({0, -row * EntryHeight, 0});
    return entry->GetComponent<MapMenuItem>();
}

void PopulateDefaultMapsList::LinkNavigation() {
    std::vector<engine::Selectable*> column;
    for (MapMenuItem* entry : Entries())
        if (auto* button = entry->GetComponentInChildren<engine::Selectable>()) column.push_back(button);
    // With three entries, the first leads up to Above and down to the second, and the third leads
    // up to the second and down to Below.
    for (std::size_t i = 0; i < column.size(); ++i) {
        column[i]->navigation.up = i > 0 ? column[i - 1] : Above.get();
        column[i]->navigation.down = i + 1 < column.size() ? column[i + 1] : Below.get();
        column[i]->navigation.right = Beside.get();
    }
    // An empty list leaves the links of Above and Below as they were, so they may still point at
    // entries of the previous fill.
    if (!column.empty()) {
        if (engine::Selectable* above = Above.get()) above->navigation.down = column.front();
        if (engine::Selectable* below = Below.get()) below->navigation.up = column.back();
    }
    if (WhenFilled) WhenFilled(column.empty() ? nullptr : column.front());
}
