#pragma once
// The guided tutorial: thirty scripted steps shown one at a time in a panel while a live match
// runs. With two local players, red (player 1, left) and blue (player 2, right) each do every step
// on their own half; against the tutorial bot the driver commands the computer player to do
// blue's half. A step ends when both halves are done; after the last the match goes on as an
// ordinary local match.
//
// A step waiting on the computer player does not wait for ever: when the computer player stands
// idle again without having done blue's half (its command failed, or there is no controller to
// take it), or has not done it within AIStepTimeout seconds of the command, blue's half counts as
// done.

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/UIElements.h"
#include "tutorial/ConTuteMessage.h"

class ConTute : public engine::Component {
public:
    inline static engine::Handle<ConTute> Instance;

    engine::Handle<engine::GameObject> Visuals;  // the step panel; hidden between steps
    engine::Handle<engine::GameObject> PressARed;
    engine::Handle<engine::GameObject> OldPressARed;
    engine::Handle<engine::GameObject> PressABlue;
    engine::Handle<engine::GameObject> DoneRed;
    engine::Handle<engine::GameObject> DoneBlue;
    engine::Handle<engine::Text> MainTxt;
    std::vector<engine::Handle<engine::GameObject>> Highlights;   // red's (left) half
    std::vector<engine::Handle<engine::GameObject>> HighlightsR;  // blue's (right) half
    // Each dims the screen but what its step points at: on red's half, or (once two players are
    // set) on both halves through its replacement in TwoPlayerMasks.
    std::vector<engine::Handle<engine::GameObject>> Masks;
    engine::Handle<engine::GameObject> SkipText;
    engine::Handle<engine::AudioSource> Beep;
    engine::Handle<engine::GameObject> HighlightsRParent;
    std::vector<engine::Handle<engine::GameObject>> TwoPlayerMasks;
    std::vector<std::unique_ptr<ConTuteMessage>> Messages;
    int MessageIndex = -1;
    bool SinglePlayer = false;

    static constexpr float PauseBetweenSteps = 0.3f;
    // The step panel's top edge, in canvas pixels above the bottom.
    static constexpr float PanelTop = 165;
    static constexpr float AIStepTimeout = 30;
    // A computer player may take a moment to start on a command before it reads as busy.
    static constexpr float AIStartGrace = 0.5f;
    static constexpr float AIFastSpeed = 1.1f;
    static constexpr int ComputerPlayer = 2;

    void StartConventionalTurorial();
    void SetTwoPlayer();
    void Advance();
    void AdvancePartTwo();
    void SetMessage();
    void SetHighLight();
    void SetMask();
    void RestrictPickupBlocks();
    void GiveAICommand(bool placezaptor);
    void SpeedUpAI();
    void PlayOn();

    engine::GameObject* GetDone(int playaindex) const { return (playaindex == 2 ? DoneBlue : DoneRed).get(); }
    const std::vector<engine::Handle<engine::GameObject>>& GetHighLights(int playaindex) const {
        return playaindex == 2 ? HighlightsR : Highlights;
    }
    ConTuteMessage* CurrentStep() const;

    // The thirty steps, their texts looked up now (the control hints follow Constants::DemoBuild).
    static std::vector<std::unique_ptr<ConTuteMessage>> BuildScript();
    // Adds the driver with its panel, prompts, highlights and masks to the (inactive) object.
    static ConTute* AddTo(engine::GameObject& object);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine Check();
    // Places the highlights round what each index points at, on each player's half, and opens the
    // masks' windows onto the same.
    void FitToArena();
    // Frames the arena above the step panel, so that the panel covers no square a step points at.
    void MakeRoomForThePanel();
    // Blue's half counts as done, with the reason logged, when the computer player cannot finish it.
    void ComputerCouldNotDo(const char* why);
    void CheckComputerStillOnIt(ConTuteMessage& step);

    bool commandOut = false;  // the computer player has a command for the current step
    float commandAt = 0;
};
