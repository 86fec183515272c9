#pragma once
// Copying: Left Control + C (or the copy button) with one element selected makes it the source of
// the copy tool, which then paints clones of it. Deleting: Delete or Backspace (or the delete
// button) removes the selection. Neither key acts while a text field has the focus.

#include "core/services/EditorServices.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

class MapMakerCopyElement : public engine::Component {
public:
    inline static engine::Handle<MapMakerCopyElement> Instance;

    engine::Handle<engine::GameObject> CopyThisOne;
    MapEditorToolMode WhatisCopy = MapEditorToolMode::Select;

    void CopyPressed();
    void Copy();

protected:
    void Awake() override { Instance = this; }
    void Update() override;
};

class DeleteElement : public engine::Component {
public:
    static void DeletePressed();

protected:
    void Update() override;
};
