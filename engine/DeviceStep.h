#pragma once
// One raw device event of an input script, as a person makes it: a key, typed text, the mouse,
// a gamepad or a finger. Parsed from one JSON step (docs/scripts.md) and queued through Input,
// so it takes effect at the next frame's BeginFrame exactly like the platform's own events.
//
// Positions are window pixels of the 1280 x 720 picture with the origin at the top left and y
// down, as a screenshot shows them; they are turned into the engine's screen points (y up).

#include <optional>
#include <string>

#include "engine/Json.h"
#include "engine/KeyCodes.h"
#include "engine/Mathf.h"

namespace engine {

class DeviceStep {
public:
    enum class Kind { Key, Text, MouseMove, MouseButton, Wheel, PadButton, PadAxis, PadLeaves, Finger };
    // Press and Release, or both at once (Tap / Click: down on the next frame, up on the one after).
    enum class Press { Down, Up, Both };
    enum class FingerPhase { Down, Move, Up };

    // Bounds on what a script may name.
    static constexpr int MaxPads = 8;
    static constexpr int MaxFingers = 10;
    static constexpr float MaxPixel = 100000;
    static constexpr std::size_t MaxText = 1024;

    // Whether the step names a device at all ("key", "text", "mouse", "button", "wheel", "pad",
    // "finger"); such a step is parsed here, any other is a player step.
    static bool IsDeviceStep(const Json& step);
    // None, with the reason in error, for a step that is not well formed.
    static std::optional<DeviceStep> Parse(const Json& step, std::string& error);

    // Queues the event through Input.
    void Queue() const;
    // The step as a script writes it (the same step parses back from it).
    Json ToJson() const;

    Kind kind = Kind::Key;
    Press press = Press::Both;
    KeyCode key = KeyCode::None;
    std::string text;
    // Window pixels (top left origin) for the mouse and fingers; x, y of the wheel in notches.
    bool hasPosition = false;
    Vector2 position;
    int button = 0;  // mouse: 0 left, 1 right, 2 middle; pads: the game's button numbering
    int pad = 0;     // 1 and up
    int axis = 0;
    float value = 0;
    int finger = 0;
    FingerPhase phase = FingerPhase::Down;
};

}  // namespace engine
