#pragma once
// The intro replay: a recorded match cut to four moments by jumps of the playback, with five
// captions naming the idea of the game. It hands over to the tutorial missions once, whichever
// comes first: a player's death in the recording (after a slow-motion pause), Left Shift + K, or
// the end of the recording.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"

class Infrastructure;

struct TuteDemoMessageData {
    float Time = 0;
    std::string Message;

    TuteDemoMessageData(float time, std::string msg) : Time(time), Message(std::move(msg)) {}
};

// One caption: its text shows 0.75 s after it is made, then it stays 2 s of real time.
class TuteDemoMessage : public engine::Component {
public:
    engine::Handle<engine::Text> Txt;
    engine::Handle<engine::GameObject> Bg;

    static constexpr float ShowAfter = 0.75f;
    static constexpr float StayFor = 2;

    void Init(const TuteDemoMessageData& data);

private:
    engine::Routine ShowThenGo();
};

class TuteDemoController : public engine::Component {
public:
    inline static engine::Handle<TuteDemoController> Instance;

    std::vector<TuteDemoMessageData> Messages;
    engine::Handle<Infrastructure> RedBase;
    engine::Handle<Infrastructure> BlueBase;

    static constexpr float DeathPause = 1.25f;

    void SetBasesEnergy(int redamount, int blueamount);
    static void SetAbaseEnergy(Infrastructure* infra, int amount);
    void EnactMessage(const TuteDemoMessageData& msgdata);
    // A player died in the recording.
    void PlayerDied();
    // To the missions, once.
    void HandOver();
    bool HandedOver() const { return handedOver; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine TestPlayBackSkip();
    engine::Routine Proceed();

    bool proceeding = false;
    bool handedOver = false;
    bool blocksGoOnDeathBefore = false;
};
