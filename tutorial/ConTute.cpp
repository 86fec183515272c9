/*
 * Drives the guided tutorial through its scripted steps. StartConventionalTurorial prepares the
 * screen and calls Advance, which hides the old step, moves MessageIndex on and, after a short
 * pause, lets AdvancePartTwo show the new one and start the Check routine. Check polls the step
 * every frame and calls Advance again once both halves are done; past the last step, PlayOn lifts
 * the restrictions and the match continues. Against a computer player, GiveAICommand passes blue's
 * half to the AI, and commandOut and commandAt let Check give up on a command that stalls.
 */
#include "tutorial/ConTute.h"

#include <typeinfo>

#include "core/Constants.h"
#include "core/References.h"
#include "core/services/AIServices.h"
#include "core/services/FrontEndServices.h"
#include "core/services/InputServices.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIElements.h"
#include "engine/UIRichText.h"
#include "match/CameraManager.h"
#include "match/GameMaster.h"
#include "match/Immobiliser.h"
#include "match/Player.h"
#include "tutorial/ArenaFraming.h"
#include "tutorial/ArenaOutline.h"
#include "tutorial/ScreenMask.h"
#include "tutorial/TutorialButtons.h"

namespace {

// A missing player or missing player info counts as not a computer.
bool IsComputer(int playernum) {
    const Player* player = Refs::Ref ? Refs::Ref->GetPlayer<Player>(playernum) : nullptr;
    return player && player->Pinfo && player->Pinfo->AI;
}

void ShowChildren(engine::GameObject* object) {
    if (!object) return;
    // Switches on the children and leaves the object itself alone, so a hidden marker stays hidden
    // but shows its two-player part when it next appears.
    for (engine::Transform* child : object->transform().children()) child->gameObject()->SetActive(true);
}

// What each highlight index points at on a team's half: bank, shops, prices, reactor shop, fuel
// node, wall shop, wall square, second reactor with its wall, Zaptor shop, Zaptor square, and the
// income gauge.
std::optional<engine::Rect> HighlightArea(int index, int team) {
    const auto cells = [](std::optional<CoordRect> rect) -> std::optional<engine::Rect> {
        if (!rect) return std::nullopt;
        return ArenaOutline::CellsArea(*rect);
    };
    // Squares are written for red's half and mirrored for team 2. For team 1, index 7 covers
    // column 3, rows 1 and 2, which are the squares ConTuteMessageSecondReactor tests as WallRow
    // and ReactorRow.
    const auto square = [team](Coord red, Coord size = {1, 1}) {
        const CoordRect rect(red, size);
        return ArenaOutline::CellsArea(team == 1 ? rect : rect.GetMirrorX(Constants::XMirrorPos));
    };
    switch (index) {
        case 0: return cells(ArenaOutline::BaseCells(team));
        case 1:
        case 2: return cells(ArenaOutline::ShopCells(team));
        case 3: return cells(ArenaOutline::ShopCells(team, Things::Pgen));
        case 4: return square({3, 8});
        case 5: return cells(ArenaOutline::ShopCells(team, Things::Wall));
        case 6: return square({3, 9});
        case 7: return square({3, 1}, {1, 2});
        case 8: return cells(ArenaOutline::ShopCells(team, Things::Zaptor));
        case 9: return square({4, 1});
        case 10: return ArenaOutline::GaugeArea(team);
        default: return std::nullopt;
    }
}

// The highlight each mask leaves clear: bank, shops, prices, income gauge.
constexpr int MaskHighlights[] = {0, 1, 2, 10};

}  // namespace

// Registers AdvancePartTwo under the name that Advance passes to Invoke; the two strings must
// match.
void ConTute::Awake() {
    Instance = this;
    Messages = BuildScript();
    RegisterMethod("AdvancePartTwo", &ConTute::AdvancePartTwo);
}

// Null outside the script: MessageIndex is -1 before the first step and equals Messages.size()
// after the last. Callers rely on this instead of testing the range themselves.
ConTuteMessage* ConTute::CurrentStep() const {
    return MessageIndex >= 0 && MessageIndex < int(Messages.size()) ? Messages[MessageIndex].get() : nullptr;
}

// The order matters. SinglePlayer must be settled before SetTwoPlayer reads it, SetTwoPlayer must
// swap the masks before FitToArena opens their windows, and the camera must be framed before world
// areas are turned into canvas windows.
void ConTute::StartConventionalTurorial() {
    if (IsComputer(ComputerPlayer)) SinglePlayer = true;
    SetTwoPlayer();
    MakeRoomForThePanel();
    FitToArena();
    Immobiliser::ImmobilisePlayers(true);
    Immobiliser::PlayersCantPickup(true);
    TutorialButtons::Show(true);
    Advance();
}

void ConTute::SetTwoPlayer() {
    if (SinglePlayer) return;
    if (SkipText) {
        SkipText->SetActive(true);
        // Told the key of the way they play: a pad's Start, or the keyboard's H.
        if (auto* label = SkipText->GetComponent<engine::Text>())
            label->text = Constants::GetRandomString(Input().AnyGamepadIsThere() ? RandomStrings::PressStartToSkip
                                                                                 : RandomStrings::PressHToSkip);
    }
    // The centred prompt gives way to the one on red's side. Later steps read PressARed, so they
    // use the new prompt without knowing of the change.
    if (PressARed) PressARed->SetActive(false);
    PressARed = OldPressARed;
    if (HighlightsRParent) HighlightsRParent->SetActive(true);
    // Replaces the entries in place, so SetMask and FitToArena work on one list in either mode.
    for (std::size_t i = 0; i < Masks.size() && i < TwoPlayerMasks.size(); ++i) {
        if (Masks[i]) Masks[i]->SetActive(false);
        Masks[i] = TwoPlayerMasks[i];
    }
    ShowChildren(PressABlue.get());
    ShowChildren(DoneBlue.get());
    ShowChildren(DoneRed.get());
}

void ConTute::MakeRoomForThePanel() {
    CameraManager* framing = CameraManager::Instance.get();
    engine::Camera* camera = engine::Camera::main();
    if (!framing || !camera) return;
    // The panel takes the canvas's bottom PanelTop pixels; the arena gets the rest.
    ArenaFraming::FrameLeavingRoom(*framing, *camera, {.BottomPixels = PanelTop});
}

void ConTute::FitToArena() {
    for (int team : {1, 2}) {
        const auto& highlights = GetHighLights(team);
        for (std::size_t i = 0; i < highlights.size(); ++i) {
            auto* line = highlights[i] ? highlights[i]->GetComponent<engine::LineRenderer>() : nullptr;
            // An index with nothing to point at, such as a team without that shop, leaves its line
            // unfitted.
            if (const auto area = HighlightArea(int(i), team); line && area) ArenaOutline::Fit(*line, *area);
        }
    }
    for (std::size_t i = 0; i < Masks.size() && i < std::size(MaskHighlights); ++i) {
        if (!Masks[i]) continue;
        std::vector<engine::Rect> windows;
        // Mask 3 takes highlight 10, the income gauge: one window at most for a single player, and
        // up to two with two players.
        for (int team = 1; team <= (SinglePlayer ? 1 : 2); ++team) {
            const auto area = HighlightArea(MaskHighlights[i], team);
            if (const auto window = area ? ScreenMask::OnCanvas(*area) : std::nullopt) windows.push_back(*window);
        }
        ScreenMask::Fit(*Masks[i], windows);
    }
}

// Ends the current step and schedules the next. Also makes the first move, from index -1 to 0,
// when there is no ended step to clean up after.
void ConTute::Advance() {
    StopAllRoutines();
    if (Visuals) Visuals->SetActive(false);
    if (DoneBlue) DoneBlue->SetActive(false);
    if (DoneRed) DoneRed->SetActive(false);
    // Must come before the increment, because it reads RestrictPickup from the step that is
    // ending.
    RestrictPickupBlocks();
    ++MessageIndex;
    if (MessageIndex < int(Messages.size())) {
        Invoke("AdvancePartTwo", PauseBetweenSteps);
    } else {
        PlayOn();
    }
}

void ConTute::RestrictPickupBlocks() {
    if (const ConTuteMessage* ended = CurrentStep(); ended && ended->RestrictPickup) Immobiliser::RestrictAllBlocks();
}

// Shows the step that Advance moved to. Activate sets what may be bought and placed before the
// computer player gets its command, so the command runs under this step's restrictions and not the
// last one's.
void ConTute::AdvancePartTwo() {
    ConTuteMessage* step = CurrentStep();
    if (!step) return;
    SetMessage();
    SetHighLight();
    SetMask();
    step->Activate();
    if (Visuals) Visuals->SetActive(true);
    // Forgets the previous step's command, so its age cannot count against this step if no new
    // command is sent.
    commandOut = false;
    GiveAICommand(false);
    StopAllRoutines();
    StartRoutine(Check());
}

void ConTute::SetMessage() {
    if (const ConTuteMessage* step = CurrentStep(); step && MainTxt) {
        // Wrapped to the panel: a long step (or a longer language) never runs past its edges.
        const auto* box = MainTxt->GetComponent<engine::UIRect>();
        MainTxt->text = box ? engine::WrapText(step->Message.GetString(), MainTxt->fontSize, box->size.x)
                            : step->Message.GetString();
    }
}

void ConTute::SetHighLight() {
    const ConTuteMessage* step = CurrentStep();
    for (std::size_t i = 0; i < Highlights.size(); ++i) {
        // Highlight is optional, and an empty one equals no index, so a step without a highlight
        // switches them all off.
        const bool on = step && step->Highlight == int(i);
        if (Highlights[i]) Highlights[i]->SetActive(on);
        if (i < HighlightsR.size() && HighlightsR[i]) HighlightsR[i]->SetActive(on);
    }
}

void ConTute::SetMask() {
    const ConTuteMessage* step = CurrentStep();
    for (std::size_t i = 0; i < Masks.size(); ++i)
        if (Masks[i]) Masks[i]->SetActive(step && step->Mask == int(i));
}

// Polls the current step once a frame. Advance has already moved MessageIndex when it returns, so
// the routine must end there; AdvancePartTwo starts a new one for the next step.
engine::Routine ConTute::Check() {
    while (true) {
        ConTuteMessage* step = CurrentStep();
        if (!step) co_return;
        if (step->Check(*this)) {
            Advance();
            co_return;
        }
        CheckComputerStillOnIt(*step);
        co_await engine::NextFrame();
    }
}

// Sends the AI the command that fits the step's exact type. A plain step has nothing to carry out,
// so blue's half is marked done at once.
void ConTute::GiveAICommand(bool placezaptor) {
    ConTuteMessage* step = CurrentStep();
    if (!SinglePlayer || !step) return;
    const std::type_info& kind = typeid(*step);
    if (kind == typeid(ConTuteMessage)) {
        step->BlueDoneByAI();
        return;
    }
    if (kind == typeid(ConTuteMessageBuy)) {
        AI().BuyThis(ComputerPlayer, static_cast<ConTuteMessageBuy&>(*step).ting);
    } else if (kind == typeid(ConTuteMessagePlace)) {
        const auto& place = static_cast<ConTuteMessagePlace&>(*step);
        // The Zaptor is held back until red has placed theirs, when ConTuteMessagePlace::CheckRed
        // calls this again with true. commandOut stays false meanwhile, so the timeout does not
        // run while red takes their time.
        if (place.ting == Things::Zaptor && !placezaptor) return;
        AI().PlaceHere(ComputerPlayer, place.bluecord);
    } else if (kind == typeid(ConTuteMessageSecondReactor)) {
        using S = ConTuteMessageSecondReactor;
        // The wall goes to column 13, row 1 and the reactor above it to row 2, the squares that
        // CheckBlue tests.
        AI().BuildSecondReactor(ComputerPlayer, {S::BlueColumn, S::WallRow}, {S::BlueColumn, S::ReactorRow});
    } else {
        return;
    }
    commandOut = true;
    commandAt = engine::Time::time();
}

// Idle 0.4 seconds after the command is still within the grace time; idle at 0.5 seconds or later,
// blue's half is given up. At 30 seconds it is given up even if the computer player is busy.
void ConTute::CheckComputerStillOnIt(ConTuteMessage& step) {
    if (!SinglePlayer || !commandOut || step.blueDone) return;
    const float since = engine::Time::time() - commandAt;
    if (since >= AIStepTimeout) {
        ComputerCouldNotDo("did not finish its command in time");
    } else if (since >= AIStartGrace && AI().IsPassive(ComputerPlayer)) {
        ComputerCouldNotDo("stopped without finishing its command");
    }
}

void ConTute::ComputerCouldNotDo(const char* why) {
    ConTuteMessage* step = CurrentStep();
    if (!step || step->blueDone) return;
    engine::Log::Warning("Guided tutorial: the computer player " + std::string(why) + " at step " +
                         std::to_string(MessageIndex) + "; blue's half counts as done");
    // Sets the flag alone: blue's block is not placed, and the next poll skips CheckBlue.
    step->BlueDoneByAI();
}

// ConTuteMessage::Check calls this every frame while red waits for blue. It assigns a fixed speed
// instead of scaling the present one, so repeated calls do not build up.
void ConTute::SpeedUpAI() {
    const Player* computer = Refs::Ref ? Refs::Ref->GetPlayer<Player>(ComputerPlayer) : nullptr;
    if (SinglePlayer && computer && computer->Pinfo && computer->Pinfo->_AIPersonality)
        computer->Pinfo->_AIPersonality->Speed = AIFastSpeed;
}

// Undoes each restriction the steps may have left in force, then hands blue back to the AI.
// Switching off the tutorial's own object comes last, as it takes the remaining panel pieces with
// it.
void ConTute::PlayOn() {
    if (GameMaster* gm = GameMaster::Current(); gm && gm->_Match) gm->_Match->MatchType = SpecialMatchType::Local;
    Immobiliser::ImmobilisePlayers(false);
    Immobiliser::PlayersCanOnlyBuyThis(false, {});
    Immobiliser::PlayersCantSell(false);
    Immobiliser::PlayersCantPickup(false);
    Immobiliser::PlayersCantPlace(false);
    FrontEnd().PickMusic(static_cast<int>(SpecialMatchType::Local));
    FrontEnd().StartMusic();
    if (SinglePlayer) AI().PlayOn(ComputerPlayer);
    TutorialButtons::Show(false);
    gameObject()->SetActive(false);
}

void ConTute::Update() {
    // Runs during the pause too, when MessageIndex already names the next step, so players are
    // released before that step's panel appears.
    if (const ConTuteMessage* step = CurrentStep(); step && !step->Immob) Immobiliser::ImmobilisePlayers(false);
}
