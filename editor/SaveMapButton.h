#pragma once
// Saving from the editor: Save writes under the map's name at once (or asks for one first), Save
// as always asks. The map file ".zvmap3" goes to the custom maps folder and its preview ".zvmap2"
// beside it, both written whole or not at all and off the main thread (editor/BackgroundSaves.h);
// the user is told whether the map was saved once the files are on the disk.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

class SaveMapButton : public engine::Component {
public:
    inline static engine::Handle<SaveMapButton> Instance;

    std::string MapName;
    // The last result shown to the user ("Map Saved" or "Saving map failed!!").
    std::string LastMessage;

    void SaveButtonPressed();
    void SaveAsButtonPressed();
    void SpawnEnterNameModal();
    void SaveMap();
    void SaveSuccessOrNot(bool success);
    void AcceptableNameEntered(const std::string& name);
    void ThisMapJustLoaded(const std::string& mapname) { MapName = mapname; }

protected:
    void Awake() override { Instance = this; }
    void Update() override;
    void OnDestroy() override;
};

// The dialog that asks for a map's name; it refuses names that cannot be used, saying why.
class SaveMapModal : public engine::Component {
public:
    inline static engine::Handle<SaveMapModal> Instance;

    engine::Handle<engine::InputField> Input;
    engine::Handle<engine::Text> ErrorText;

    void SaveButtonPressed();
    void CancelButtonPressed();
    void NameRefused(const std::string& why);
    void NameAccepted(const std::string& name);

    // The dialog over the editor, its field focused.
    static SaveMapModal* Spawn();

protected:
    void Awake() override { Instance = this; }
    void Start() override;
    void LateUpdate() override;
};
