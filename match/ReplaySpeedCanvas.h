#pragma once
// The replay speed label: shows a new speed ("0.25X", "1X", "10X") for 2.5 s of real time.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include <string>
#include "engine/UIElements.h"

class ReplaySpeedCanvas : public engine::Component {
public:
    static constexpr float ShowTime = 2.5f;

    engine::Handle<engine::Text> SpeedTxtDisplay;

    void SpeedChanged(float speed);
    // "1X", "0.25X": the speed in the default number text.
    static std::string SpeedText(float speed);

    // Makes the hidden label over the arena.
    static ReplaySpeedCanvas* Build();

private:
    engine::Routine HideLater();
    engine::RoutineRef hide_;
};
