/*
 * Types a message into a text box and closes it by time or by key. Say places and shows the box,
 * then runs TypeTxt and AutoStop side by side; when skipping is allowed, TypeTxt starts
 * WaitForInput at its end. Both ways of closing meet in StopSay, which stops the routines, hides
 * the box and makes the callback.
 */
#include "tutorial/Speechifier.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "tutorial/TutorialSounds.h"

Speechifier* Speechifier::Build() {
    engine::GameObject* object = engine::CreateGameObject("Speechifier");
    object->transform().SetPosition({8, UpY, 0});
    auto* box = object->AddComponent<Speechifier>();
    box->NoiseMaker = object->AddComponent<engine::AudioSource>();
    box->Clips = {TutorialSounds::Get(TutorialSounds::Talk)};
    auto* text = object->AddComponent<engine::TextMesh>();
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->fontSize = 60;
    text->characterSize = 0.08f;
    text->sortingLayerName = "ultraontop";
    box->Txt = text;
    object->SetActive(false);
    Instance = box;
    return box;
}

void Speechifier::Say(const std::string& whattosay, bool skippable, int ZtronYpos, float timetosay, EmptyCallback done) {
    engine::Vector3 at = transform().localPosition();
    // A ZtronYpos of 5 puts the box at 0, while 4 still counts as low and leaves it at 6.37.
    at.y = ZtronYpos > 4 ? DownY : UpY;
    transform().SetLocalPosition(at);
    gameObject()->SetActive(true);
    MakeNoise();
    // A message that cuts off another replaces its callback, so the earlier one is never called.
    messageComplete = std::move(done);
    canSkip = skippable;
    // The earlier message's timer must stop here, or it would close the new message too soon.
    StopAllRoutines();
    StartRoutine(TypeTxt(whattosay));
    StartRoutine(AutoStop(timetosay));
}

void Speechifier::MakeNoise() {
    if (!NoiseMaker || Clips.empty()) return;
    NoiseMaker->PlayOneShot(Clips[engine::Random::Fx().Range(0, static_cast<int>(Clips.size()))]);
}

void Speechifier::StopSay() {
    // This keeps the timer from closing the box again after a skip, and the key wait from going on
    // after the timer.
    StopAllRoutines();
    gameObject()->SetActive(false);
    if (messageComplete) messageComplete();
}

std::string Speechifier::PartlyTyped(const std::string& origtxt, std::size_t i) {
    // "Hey" with i = 1 becomes "H<color=#00000000>ey</color>". The index is in bytes, must not
    // exceed the length and must fall between characters.
    return origtxt.substr(0, i) + before + origtxt.substr(i) + after;
}

engine::Routine Speechifier::TypeTxt(std::string origtxt) {
    // One character a frame: a UTF-8 sequence is never cut.
    for (std::size_t i = 0; i < origtxt.size();) {
        if (Txt) Txt->text = PartlyTyped(origtxt, i);
        co_await engine::NextFrame();
        // UTF-8 continuation bytes have the top bits 10, so they are stepped over with their first
        // byte: "é", which is C3 A9, moves i by 2.
        do ++i;
        while (i < origtxt.size() && (static_cast<unsigned char>(origtxt[i]) & 0xC0) == 0x80);
    }
    if (Txt) Txt->text = origtxt;
    // Keys are watched only from here on, so a press during the typing does not skip the message.
    if (canSkip) StartRoutine(WaitForInput());
}

// The time runs from Say and includes the typing, so a long text with a short time closes before
// it is fully typed.
engine::Routine Speechifier::AutoStop(float timetosay) {
    co_await engine::WaitSeconds(timetosay);
    StopSay();
}

engine::Routine Speechifier::WaitForInput() {
    while (true) {
        if (engine::Input::GetKeyDown(engine::KeyCode::Space) || engine::Input::GetKeyDown(engine::KeyCode::Return) ||
            engine::Input::GetKeyDown(engine::KeyCode::Joystick1Button0)) {
            StopSay();
            co_return;
        }
        co_await engine::NextFrame();
    }
}
