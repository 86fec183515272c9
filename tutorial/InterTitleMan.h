#pragma once
// Title cards: a title and a subtitle over the arena that wait for a tap. A card ignores presses
// for its first 0.4 s, so a press made as it comes up does not dismiss it.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"

class Intertitle : public engine::Component {
public:
    engine::Handle<engine::Text> TitleTxt;
    engine::Handle<engine::Text> SubtitleTxt;

    // Ends when tapped away; the card stays up (until the scene changes) when dontdestroy is set.
    engine::Routine ShowTitle(std::string msg, std::string subtitle, bool dontdestroy);

    static constexpr float IgnorePressesFor = 0.4f;
};

class InterTitleMan : public engine::Component {
public:
    inline static engine::Handle<InterTitleMan> Instance;

    engine::Routine ShowInterTitle(std::string msg, std::string subtitle, bool dontdestroy);

protected:
    void Awake() override { Instance = this; }
};
