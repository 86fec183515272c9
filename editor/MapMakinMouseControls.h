#pragma once
// The editor's mouse, every frame: the select tool clicks (Shift toggles) and draws boxes, the
// creating tools paint one element into each cell the pointer passes over, handles are dragged,
// and the right button drops back to the select tool with nothing selected.

#include "core/Coord.h"
#include "core/services/EditorServices.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

class DragHandle;
namespace engine {
class GameObject;
}

class SelectionBox : public engine::Component {
public:
    engine::Handle<engine::GameObject> SelectionBoxGFX;
    bool selecting = false;
    Coord startpos;
    Coord currentpos;

    void LMBDown(MapEditorToolMode currentTool);
    void LMBIsDown(MapEditorToolMode currentTool);
    void LMBIsUp();
    void ShowBox();
    void HideBox();
    void Cancel();
    void DoTheSelect();
    static Coord GetMousePosAsCoord();
    bool Shown() const;
};

class MapMakinMouseControls : public engine::Component {
public:
    inline static engine::Handle<MapMakinMouseControls> Instance;

    engine::Handle<SelectionBox> _SelectionBox;
    MapEditorToolMode CurrentTool = MapEditorToolMode::Select;

    static void SetCurrentToolFromIcon(MapEditorToolMode tool);
    void LMBDown();
    void LMBIsDown();
    void RMBDown();
    void LeftClickHere(const engine::Vector3& pos, bool leftShiftDown, bool box);
    // A copy of a template, or a new instance of a scene object's template, at the pointer's cell.
    static engine::GameObject* CreateThis(const std::string& templateName);
    static engine::GameObject* CreateThis(const engine::GameObject& original);

protected:
    void Awake() override { Instance = this; }
    void Update() override;

private:
    // Whether painting kind may go where the first hit is of kind hit.
    static bool PaintsOn(MapEditorToolMode painting, MapEditorToolMode hit);
    void Paint(MapEditorToolMode kind, Coord cell);
    engine::Handle<DragHandle> held_;
};
