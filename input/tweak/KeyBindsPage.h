#pragma once
// The key-bind list of the controls menu: both keyboard inputs' binds as rows (only the controls
// the chosen scheme uses), the one-input list of a single input's binds, and rebinding: a row's
// button waits for the next key, which becomes the bind at once and is stored. Any key is taken,
// also one bound elsewhere; Escape gives up waiting.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"
#include "input/BoundControls.h"

class ChangeKeyBinds;

class ChangeControlButton : public engine::Component {
public:
    engine::Handle<engine::Text> ControlText, CurrentUsedKey;
    engine::Handle<ChangeKeyBinds> manager;
    int inputnum = 1;
    BoundControls control = BoundControls::Up;

    void Init(int input, BoundControls boundControl, int key, ChangeKeyBinds& keyBinds);
    void ButtonHit();
};

class ChangeKeyBinds : public engine::Component {
public:
    // The prompt while waiting, and the rest of the screen.
    engine::Handle<engine::GameObject> Message, EverythingElse;
    bool WaitingForKey = false;
    BoundControls controltochange = BoundControls::Up;
    int inputnumtochange = 1;

    void ButtonPressed(int inputnum, BoundControls control);
    void NewKeyPressed(int key);
    // Some key-bind screen waits for a key: the menus leave that key alone.
    static bool AnyWaiting();

protected:
    void Update() override;
    void OnDisable() override;

private:
    void StopWaiting();
    void ShowRest(bool shown);
    int askedOnFrame_ = -1;
    inline static int waiting_ = 0;
};

class PopulateKeybinds : public engine::Component {
public:
    std::string titleprefab, keymapprefab;
    engine::Handle<ChangeKeyBinds> changer;

    void Populate();
    // The controls of an input's mapping that have a row under the scheme setting.
    static bool HasRow(BoundControls control);

protected:
    void OnEnable() override { Populate(); }
};

// One input's binds under a title: every control of its mapping, in mapping order, but Hold only
// under the six-button scheme.
class ChangeControlPlayer : public engine::Component {
public:
    engine::Handle<ChangeKeyBinds> manager;
    std::string ControlButton;  // template of a key row
    engine::Handle<engine::GameObject> ButtonsParent;
    engine::Handle<engine::Text> Title;
    int inputnum = 1;

    // Rebuilds the title and rows from the live binds (after a rebind or a change of scheme).
    void Populate();

protected:
    void Start() override { Populate(); }
};
