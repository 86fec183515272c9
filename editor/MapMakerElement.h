#pragma once
// One placeable part of a map as the editor and the lobby's preview show it. The component sits on
// the element's own object, a child of the element root; the root also holds the handles shown
// while it is selected and the element's look. Moving an element moves its root.
//
// What the pointer "hits" in a cell is found by the editor's ray (editor/ElementRay.h): each kind
// covers an area of cells at a depth layer; nearer layers, then newer elements, are hit first.

#include "core/Coord.h"
#include "core/CoordRect.h"
#include "core/services/EditorServices.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Json.h"
#include "engine/Mathf.h"

class DragHandle;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MapMakerElement : public engine::Component {
public:
    MapEditorToolMode WhatAmI = MapEditorToolMode::BGGrid;
    engine::Handle<engine::GameObject> SelectablesParent;
    engine::Handle<DragHandle> TranslateHandle;
    engine::Vector3 StartTranslationMousePos;
    engine::Vector3 StartTranslationParentPos;
    bool Selected = false;
    bool ImACopy = false;

    engine::Transform& Root() const;
    // The root's position rounded to a cell.
    Coord Cell() const;
    // The cells the element's collider covers (its own object's cell by default).
    virtual CoordRect HitArea() const;
    // Smaller is nearer the pointer: things on the floor, fuel nodes, zones, volumes, background.
    int HitLayer() const;

    // The first frame's set-up; record-built elements have their flags set before it.
    virtual void StartUp();
    virtual void EndMovementOthers() {}
    virtual void BeginMovementOthers();
    virtual void HandleMoving(DragHandle& imMoving);
    void Translate(bool me);
    void Select(bool nohandles);
    virtual void PopulateInfoBox() {}
    void DeSelect();
    void Delete();
    void BeginMovement();
    void EndMovement();
    void ShowHandles();
    void OpenInfoBoxAndSetName();

    // Takes over the state of the element it is a copy of (the copy tool), before it starts.
    virtual void CopyFrom(const MapMakerElement& source);
    // The element's kind-specific properties, for the editor's report.
    virtual void Describe(engine::Json& out) const { (void)out; }

    // Live elements of the scene, in creation order.
    static std::vector<MapMakerElement*> All();
    template <class T>
    static std::vector<T*> AllOf() {
        std::vector<T*> found;
        for (MapMakerElement* e : All())
            if (auto* t = dynamic_cast<T*>(e)) found.push_back(t);
        return found;
    }

protected:
    void Start() override { StartUp(); }
    void OnDestroy() override;
    // Unlinking from the pipe grid, run when destroyed (and by kinds when they move or change).
    virtual void DestroySteps() {}
};
