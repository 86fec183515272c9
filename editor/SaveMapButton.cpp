/*
 * Saves the edited map under its name, asking for one in a dialog when needed. SaveMapModal checks
 * the typed text and passes an accepted name to SaveMapButton, whose SaveMap builds the record and
 * the picture and posts the writing to BackgroundSaves. Update delivers the results, which end in
 * a popup from SaveSuccessOrNot, and OnDestroy waits for saves still under way.
 */
#include "editor/SaveMapButton.h"

#include "core/Constants.h"
#include "core/services/FrontEndServices.h"
#include "editor/BackgroundSaves.h"
#include "editor/EditorUI.h"
#include "editor/MapNameRules.h"
#include "editor/MapSaver.h"
#include "editor/PreviewImageMaker.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/UIElements.h"
#include "engine/UIEventSystem.h"
#include "engine/UISelectables.h"
#include "engine/World.h"
#include "maps/MapData.h"
#include "maps/MapFilePath.h"
#include "maps/MapRecordJson.h"
#include "maps/MapSerializer.h"
#include "maps/SaveFiles.h"

void SaveMapButton::SaveButtonPressed() {
    if (MapName.empty()) {
        SpawnEnterNameModal();
    } else {
        SaveMap();
    }
}

void SaveMapButton::SaveAsButtonPressed() {
    SpawnEnterNameModal();
}

void SaveMapButton::SpawnEnterNameModal() {
    // Awake sets Instance and closing the dialog clears it, so pressing Save again while the
    // dialog is open does not stack a second one.
    if (!SaveMapModal::Instance) SaveMapModal::Spawn();
}

void SaveMapButton::SaveMap() {
    // The record is changed only inside this lambda, to set its name. Afterwards it is held as
    // const, because the worker shares it by pointer.
    const std::shared_ptr<const MapData> map = [this] {
        std::shared_ptr<MapData> record = MapSaver::CurrentLevelToMapData();
        record->Name = MapName;
        return record;
    }();
    engine::Log::Info("Saving map: " + MapSerializer::SerializeMap(*map));
    // The record and its picture are made here, from the scene; the worker only writes them.
    auto preview = std::make_shared<const MapPreviewImage>(PreviewImageMaker::Draw(*map));
    const std::string maps = MapFilePath::GetFilePath(false, false);
    const std::string previews = MapFilePath::GetFilePath(false, true);
    // The worker gets its own copy of the name, since MapName can change on the main thread while
    // the files are being written.
    const std::string name = MapName;
    // A handle is captured instead of this, because the result can arrive after the component has
    // gone.
    const engine::Handle<SaveMapButton> self(this);
    BackgroundSaves::Post(
        [map, preview, maps, previews, name] {
            // The callback fills this local, so SaveFileJson has to call it before returning for
            // the right result to be passed on.
            bool saved = false;
            SaveFiles::SaveFileJson(maps, name + MapFilePath::newmapfiletype, *map, [&saved](bool ok) { saved = ok; });
            // A preview that cannot be written is logged by the writer: the map itself is saved.
            PreviewImageMaker::SaveCustomMapPreviewImage(*preview, previews, name);
            return saved;
        },
        [self](bool saved) {
            // A failure heard as the editor closes is still told, by the window's notice of failed saves.
            SaveMapButton* me = self.get();
            if (me && !me->gameObject()->IsDestroying()) me->SaveSuccessOrNot(saved);
        });
}

// Polling each frame brings the outcome back to the main thread, where the popup can be shown.
void SaveMapButton::Update() {
    BackgroundSaves::Deliver();
}

void SaveMapButton::OnDestroy() {
    // Leaving the editor waits for its saves: none is cut off by what comes next.
    BackgroundSaves::Finish();
}

void SaveMapButton::SaveSuccessOrNot(bool success) {
    LastMessage = Constants::GetRandomString(success ? RandomStrings::MapSaved : RandomStrings::MapSaveFailed);
    FrontEnd().ShowPopup(LastMessage);
}

// The name is stored before SaveMap, which reads it, and it stays, so the next press of Save
// writes without asking.
void SaveMapButton::AcceptableNameEntered(const std::string& name) {
    MapName = name;
    SaveMap();
}

SaveMapModal* SaveMapModal::Spawn() {
    const float x = static_cast<float>(engine::Screen::width()) / 2;
    const float y = static_cast<float>(engine::Screen::height()) / 2;
    engine::GameObject* dialog = EditorUI::Panel("EnterMapNameModal", {x, y, 0}, {520, 220});
    auto* modal = dialog->AddComponent<SaveMapModal>();
    // Positions are offsets from the middle of the screen: at 1280 x 720 the middle is (640, 360)
    // and the prompt sits at (640, 435).
    EditorUI::Label(*EditorUI::Box("Prompt", {x, y + 75, 0}, {480, 30}, dialog), "Name this map", 22);
    engine::GameObject* field = EditorUI::Box("Input", {x, y + 25, 0}, {440, 40}, dialog);
    auto* frame = field->AddComponent<engine::Image>();
    frame->sprite = "Frame";
    auto* input = field->AddComponent<engine::InputField>();
    input->characterLimit = 200;  // long names are refused with a reason, not cut short
    modal->Input = input;
    engine::Text* shown = EditorUI::Label(*EditorUI::Box("Text", {x, y + 25, 0}, {420, 40}, field), "", 20);
    // The listener outlives this function, so it keeps a handle and skips the update once the
    // label is gone.
    engine::Handle<engine::Text> shownHandle(shown);
    input->onValueChanged.AddListener([shownHandle](const std::string& text) {
        if (engine::Text* label = shownHandle.get()) label->text = text;
    });
    modal->ErrorText = EditorUI::Label(*EditorUI::Box("Error", {x, y - 25, 0}, {500, 30}, dialog), "", 16);
    modal->ErrorText->color = engine::Color(1, 0.4f, 0.3f, 1);
    engine::Handle<SaveMapModal> self(modal);
    EditorUI::TextButton("Save", "Save", {x - 90, y - 75, 0}, {140, 40}, dialog, [self] {
        if (SaveMapModal* me = self.get()) me->SaveButtonPressed();
    });
    EditorUI::TextButton("Cancel", "Cancel", {x + 90, y - 75, 0}, {140, 40}, dialog, [self] {
        if (SaveMapModal* me = self.get()) me->CancelButtonPressed();
    });
    return modal;
}

void SaveMapModal::Start() {
    if (engine::InputField* field = Input.get()) field->ActivateInputField();
}

void SaveMapModal::LateUpdate() {
    // Return ends the typing (the field has let go of it by now) and saves, as the Save button does.
    if (engine::Input::GetKeyDown(engine::KeyCode::Return) || engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter))
        SaveButtonPressed();
}

// Return and the Save button both end up here. A refused name leaves the dialog open with the
// reason shown; an accepted one goes on to NameAccepted. A missing field counts as an empty name.
void SaveMapModal::SaveButtonPressed() {
    const std::string name = Input ? Input->text() : std::string();
    if (const std::optional<std::string> why = MapNameRules::Refusal(name, MapNameRules::ExistingNames())) {
        NameRefused(*why);
        return;
    }
    NameAccepted(name);
}

void SaveMapModal::CancelButtonPressed() {
    engine::Destroy(gameObject());
    // Cleared here so that SpawnEnterNameModal can open a new dialog without depending on when the
    // old object is really removed.
    Instance = nullptr;
}

void SaveMapModal::NameRefused(const std::string& why) {
    if (engine::Text* text = ErrorText.get()) text->text = why;
    // Typing has ended by the time a name is refused, so the field is focused again for a
    // correction.
    if (engine::InputField* field = Input.get()) field->ActivateInputField();
}

// The dialog closes as soon as the save is posted, without waiting for its result. If there is no
// SaveMapButton, it closes and nothing is saved.
void SaveMapModal::NameAccepted(const std::string& name) {
    if (SaveMapButton* button = SaveMapButton::Instance.get()) button->AcceptableNameEntered(name);
    CancelButtonPressed();
}
