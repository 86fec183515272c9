/*
 * Fills one entry of a map choice list with a name and picture, keeps the highlight on one choice,
 * and passes that choice to the first map-choosing screen found. Init and InitCustom set the entry
 * up, while Select and ReSelect go straight to ActuallySelect, which does the lighting and the
 * reporting. The map record is shared with the screens it is handed to, so RestoreOptions resets
 * its options from origData before a lobby gets it. Focus on the button changes only the highlight
 * and reports nothing.
 */
#include "maps/MapMenuItem.h"

#include "core/services/EditorServices.h"
#include "core/services/FrontEndServices.h"
#include "core/services/OnlineServices.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "maps/DefaultMapData.h"
#include "maps/DefaultMapImages.h"

namespace {

void Show(const engine::Handle<engine::Image>& image, bool shown) {
    if (engine::Image* lit = image.get()) lit->SetEnabled(shown);
}

bool IsPendingLobbyMap(DefaultMapType map) { return Online().PendingMapType() == static_cast<int>(map); }

}  // namespace

void MapMenuItem::Init(DefaultMapType map, bool select) {
    Deselect();
    whichami = map;
    if (engine::Text* label = MapName.get()) label->text = DefaultMapData::GetDefaultMapName(map);
    ShowPicture(DefaultMapImages::SpriteFromDefaultMap(map));
    // After a match played from the lobby, the entry of that match's map chooses itself.
    if (Online().AlreadyPlayedThis() ? IsPendingLobbyMap(map) : select) ActuallySelect(true);
}

void MapMenuItem::InitCustom(std::shared_ptr<MapData> map, std::optional<std::string> previewSprite) {
    Deselect();
    customMapData = std::move(map);
    // Kept as a separate copy, since customMapData is shared and its options may change later. The
    // test reads customMapData because map has been moved from and is empty by now.
    if (customMapData) origData = customMapData->GameOptions.Copy();
    whichami = DefaultMapType::Custom;
    if (engine::Text* label = MapName.get()) label->text = customMapData ? customMapData->Name : std::string();
    ShowPicture(previewSprite ? previewSprite : DefaultMapImages::SpriteFromDefaultMap(DefaultMapType::Random));
}

void MapMenuItem::Select() { ActuallySelect(false); }

void MapMenuItem::ReSelect() { ActuallySelect(true); }

void MapMenuItem::ActuallySelect(bool onInit) {
    // This entry is darkened along with the others, so VisualSelect has to come after the loop or
    // nothing would stay lit.
    for (MapMenuItem* entry : All()) entry->Deselect();
    VisualSelect();
    OnlineServices& online = Online();
    if (online.HostGameExtraExists()) {
        online.HostGameExtraMapSelected(static_cast<int>(whichami));
        return;
    }
    if (online.LobbyExists()) {
        // Must come before the call: the lobby receives the same shared record, not a snapshot.
        RestoreOptions();
        online.LobbyMapSelected(static_cast<int>(whichami), onInit, customMapData);
        return;
    }
    if (Editor().LoadMapButtonExists()) {
        if (customMapData) {
            Editor().LoadThisMap(*customMapData);
        } else {
            engine::Log::Warning("The editor opens only maps given as data, not the built-in type " +
                                 DefaultMapData::GetDefaultMapName(whichami));
        }
        return;
    }
    // With onInit true the entry still lights up, but the event-mode lobby is told nothing.
    if (FrontEnd().EventModeLobbyExists() && !onInit) {
        RestoreOptions();
        FrontEnd().EventModeLobbyMapSelected(static_cast<int>(whichami), customMapData);
    }
}

void MapMenuItem::RestoreOptions() {
    // Copied again so that origData stays as it was for the next choice; a built-in entry has
    // neither part and skips this.
    if (origData && customMapData) customMapData->GameOptions = origData->Copy();
}

void MapMenuItem::Deselect() { Show(BG, false); }

void MapMenuItem::VisualSelect() { Show(BG, true); }

std::vector<MapMenuItem*> MapMenuItem::All() {
    std::vector<MapMenuItem*> entries;
    for (MapMenuItem* entry : engine::FindObjectsOfType<MapMenuItem>(true))
        if (!entry->gameObject()->IsDestroying()) entries.push_back(entry);
    return entries;
}

void MapMenuItem::ShowPicture(const std::optional<std::string>& sprite) {
    engine::Image* picture = MapPic.get();
    if (!picture) return;
    // Without a picture the box stays empty rather than showing a plain square.
    picture->sprite = sprite.value_or(std::string());
    picture->SetEnabled(sprite.has_value());
}

void MapMenuItemHighlighter::Awake() {
    // The listener looks its button up through a handle on every press, and a null result does
    // nothing.
    onClick.AddListener([handle = engine::Handle<MapMenuItemHighlighter>(this)] {
        if (MapMenuItemHighlighter* button = handle.get())
            if (MapMenuItem* item = button->Item.get()) item->Select();
    });
}

void MapMenuItemHighlighter::OnSelect() {
    if (MapMenuItem* item = Item.get()) item->VisualSelect();
}

void MapMenuItemHighlighter::OnDeselect() {
    if (MapMenuItem* item = Item.get()) item->Deselect();
}
