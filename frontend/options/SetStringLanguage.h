#pragma once
// Puts a text of the text table, in the current language, on a scene label when it starts: an
// alternative key on mobile devices, and another in the new event mode. Nothing when the main key
// has no text.

#include <string>

#include "core/TextsKeys.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RendererFigures.h"
#include "engine/UIElements.h"

class SetStringLanguage : public engine::Component {
public:
    engine::Handle<engine::TextMesh> Tmesh;
    engine::Handle<engine::Text> Txt;
    RandomStrings WhatString = RandomStrings::Start;
    RandomStrings WhatStringMobile = RandomStrings::Start;
    RandomStrings WhatStringNewEventMode = RandomStrings::Start;
    bool mobileSpecialCase = false;
    bool NewEventModeSpecialCase = false;

    std::string GetMsg() const;

protected:
    void Start() override;
};
