/*
 * Reads the editor's singletons and its element list and assembles one JSON object. A singleton
 * may be absent, and its part then falls back to a default, null or a missing key. The elements
 * are gathered before the selection, because the selection is written as positions in that list.
 */
#include "editor/EditorReport.h"

#include <algorithm>

#include "editor/EditorEnums.h"
#include "editor/MapEditorSceneManager.h"
#include "editor/MapMakerElement.h"
#include "editor/MapMakerElementInfoBox.h"
#include "editor/MapMakinMouseControls.h"
#include "editor/NumKeysForTeam.h"
#include "editor/PlayTest.h"
#include "editor/SaveMapButton.h"
#include "engine/Camera.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/UIElements.h"

std::string EditorReport::Json() {
    engine::Json report = engine::Json::object();
    const MapMakinMouseControls* mouse = MapMakinMouseControls::Instance.get();
    report["tool"] = EditorConversions::ToolName(mouse ? mouse->CurrentTool : MapEditorToolMode::Select);
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 at = camera->transform().position();
        report["camera"] = {at.x, at.y};
    }
    const NumKeysForTeam* keys = NumKeysForTeam::Instance.get();
    // Null until a number key has been hit, so that an untouched CurrentTeam is not taken for a
    // choice.
    report["teamKey"] = keys && keys->NumKeysHaveBeenHit ? engine::Json(keys->CurrentTeam) : engine::Json();
    engine::Json elements = engine::Json::array();
    // Kept in step with the JSON array, so a position here is also the index there.
    std::vector<MapMakerElement*> listed;
    for (MapMakerElement* e : MapMakerElement::All()) {
        // Skipped before either list grows, which keeps them aligned: with a grid, a base and a
        // block in that order, the block has index 1.
        if (e->WhatAmI == MapEditorToolMode::BGGrid) continue;
        engine::Json entry = {{"kind", EditorConversions::ToolName(e->WhatAmI)}, {"cell", {e->Cell().x, e->Cell().y}}};
        e->Describe(entry);
        elements.push_back(entry);
        listed.push_back(e);
    }
    report["elements"] = elements;
    engine::Json selected = engine::Json::array();
    for (const MapMakerElement* e : MapEditorSceneManager::SelectedElements()) {
        const auto at = std::find(listed.begin(), listed.end(), e);
        // A selected element that was not listed, such as a grid, is dropped.
        if (at != listed.end()) selected.push_back(at - listed.begin());
    }
    report["selected"] = selected;
    const std::vector<std::string> shown = MapMakerElementInfoBox::Shown();
    if (shown.empty()) {
        report["infoBox"] = nullptr;
    } else {
        // The first string is the title; the rest, possibly none, are the rows.
        report["infoBox"] = {{"title", shown.front()}, {"rows", std::vector<std::string>(shown.begin() + 1, shown.end())}};
    }
    const SaveMapButton* save = SaveMapButton::Instance.get();
    report["mapName"] = save ? save->MapName : "";
    report["message"] = save ? save->LastMessage : "";
    if (!TestMapButton::LastRefusal.empty()) report["playTest"] = TestMapButton::LastRefusal;
    // There are three outcomes: no key without a dialog, an empty string when the dialog has no
    // error text object, otherwise that object's text.
    if (SaveMapModal::Instance) report["nameDialog"] = SaveMapModal::Instance->ErrorText ? SaveMapModal::Instance->ErrorText->text : "";
    return engine::DumpJson(report);
}
