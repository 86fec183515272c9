#pragma once
// The slider of a whole-number match option (the Zaptor size): the label follows a drag, and the
// value is sent once, when the pointer lets go, if it changed.

#include "engine/Handle.h"
#include "engine/UIElements.h"
#include "match/GameOptionMenuItem.h"
#include "match/ReleaseReportingSlider.h"

class GameOptionMenuItemInt : public GameOptionMenuItem {
public:
    engine::Handle<ReleaseReportingSlider> TheSlider;
    engine::Handle<engine::Text> NumberDisplay;
    int value = 0;  // the value last loaded or sent

    void GotNewMatchDataFromHost() override;
    void MakeInteractable(bool onoff) override;
    // The pointer let go of the slider: a changed value is sent once.
    void OnPointerUp();
    // The slider's change event: the label shows the rounded value; nothing is sent.
    void Slidermoved();
    void ValueChanged();

protected:
    void Start() override;

private:
    int Rounded() const;
};
