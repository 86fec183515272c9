#pragma once

// Keys and value types of the control preferences, and the control schemes a device can use.

enum class ControlPrefs {
    MoveTime = 0,
    TurnTime = 1,
    GamePadMoveThreshold = 2,
    GamePadTurnThreshold = 3,
    GamePadTriggerThreshold = 4,
    TouchTurnThreshold = 5,
    TouchMoveThreshold = 6,
    FreeTurnThreshGamepad = 7,
    FreeMinMoveGamePad = 8,
    FreeMaxMoveGamePad = 9,
    FreeTurnThreshTouch = 10,
    FreeMinMoveTouch = 11,
    FreeMaxMoveTouch = 12,
    UseGamePads = 13,
    DontTurnOnMove = 14,
    InvertHold = 15,
    QuickRotate = 16,
    StopOnReverse = 17,
    InvisibleOriginDragSpeed = 18,
    FreemoveCardinality = 19,
    InvisibleStickOrtho = 20,
};

// How a preference is shown and stored: a continuous float, an on/off, or a whole number chosen from
// a few options (kept as a float all the same).
enum class ControlPrefsType { CPfloat = 0, CPbool = 1, CPint = 2 };

enum class ControlSchemes {
    Classic5Button = 0,
    Advanced5Button = 1,
    SixButton = 2,
    NineButton = 3,
    Pokemon = 4,
    Analog = 5,
    EightButton = 6,
    FreeMove = 7,
};

// The scheme local players get until they choose one; also what a reset of the controls restores.
struct DecideDefaultControlScheme {
    static constexpr ControlSchemes GetDefaultControlScheme() { return ControlSchemes::FreeMove; }
};
