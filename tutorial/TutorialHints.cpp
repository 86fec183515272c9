/*
 * The hints look at player 1 on each update and destroy their own game object once they see the
 * deed done; without a player 1 they simply wait. The two buttons keep no watch and act only when
 * pressed.
 */
#include "tutorial/TutorialHints.h"

#include "arena/Block.h"
#include "arena/build/Build.h"
#include "core/References.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/WebLinks.h"
#include "engine/World.h"
#include "match/Player.h"

namespace {

Player* PlayerOne() { return Refs::Ref ? Refs::Ref->GetPlayer<Player>(1) : nullptr; }

}  // namespace

void CatPawMove::Start() {
    if (const Player* one = PlayerOne()) playerStartPos = one->transform().position();
}

void CatPawMove::Update() {
    const Player* one = PlayerOne();
    if (!one) return;
    const engine::Vector3 d = one->transform().position() - playerStartPos;
    // Comparing squares spares a square root: a move of 1 across and 1.2 up gives 2.44 and removes
    // the hint, while exactly 1.5 along one axis gives 2.25 and keeps it.
    if (d.x * d.x + d.y * d.y + d.z * d.z > GoneAtSquaredDistance) engine::Destroy(gameObject());
}

void CatPawAction::Update() {
    const Player* one = PlayerOne();
    if (one && one->_Build && one->_Build->AreYeHoldin()) engine::Destroy(gameObject());
}

void HelpButton::HelpButtonPressed() {
    showhelp = !showhelp;
    if (Help) Help->SetActive(showhelp);
}

void LinkToTutorialVid::Awake() {
    // A link set before Awake wins over the stored setting.
    if (tutelink.empty()) tutelink = engine::PlayerPrefs::GetString("tutelink", DefaultLink);
}

void LinkToTutorialVid::TutorialButtonPressed() {
    // A headless run has no desktop to open a browser on.
    if (!engine::WebLinks::CanOpen()) {
        engine::Log::Info("Not opening the tutorial video at " + tutelink + " without a display");
    } else if (!engine::WebLinks::Open(tutelink)) {
        engine::Log::Warning("Could not open the tutorial video at " + tutelink);
    }
}
