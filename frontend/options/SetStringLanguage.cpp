/*
 * Chooses a text key and writes its text to the label at start. The mobile flag wins over the
 * event mode, which also needs both demo constants set.
 */
#include "frontend/options/SetStringLanguage.h"

#include "core/Constants.h"

std::string SetStringLanguage::GetMsg() const {
    RandomStrings key = WhatString;
    if (mobileSpecialCase) {
        key = WhatStringMobile;
    } else if (NewEventModeSpecialCase && Constants::DemoBuild && Constants::NewDemoBuild) {
        key = WhatStringNewEventMode;
    }
    return Constants::GetRandomString(key);
}

void SetStringLanguage::Start() {
    // The main key is tested even when an alternative will be shown, so it needs a text too.
    if (!Constants::RandomMessages().Contains(WhatString)) return;
    const std::string text = GetMsg();
    if (engine::TextMesh* mesh = Tmesh.get()) {
        mesh->text = text;
    } else if (engine::Text* label = Txt.get()) {
        label->text = text;
    }
}
