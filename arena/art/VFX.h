#pragma once
// The shared effects spawner of the persistent object (Refs::Ref->_VFX): expanding rings in a
// player's team colours at a place.

#include <string>

#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Routine.h"

class VFX : public engine::Component {
public:
    // A ring at pos in the player's colours; its line is drawn only for a player in the table.
    void Ringu(engine::Vector3 pos, int PlayerNum);
    // amount rings like Ringu, one every inbetween seconds of scaled time, the first at once.
    void MultiRingu(engine::Vector3 pos, int PlayerNum, int amount, float inbetween);
    // The hurt ring, which draws nothing.
    void Circlu(engine::Vector3 pos, int PlayerNum) { (void)pos, (void)PlayerNum; }

    // The team palette of a player in the table, else the palette of unowned things.
    static ColourPalette GetPlayerColour(int PlayerNum);
    // A copy of the effect template at pos with its blast coloured; circle false hides its line.
    // Null when the template is missing.
    static engine::GameObject* CreateVFX(engine::Vector3 pos, const ColourPalette& col, const std::string& effect,
                                         bool circle);

    // Makes the persistent object carry the spawner.
    static void AddToPersistentObject();

private:
    engine::Routine Rings(engine::Vector3 pos, ColourPalette col, bool circle, int amount, float inbetween);
};
