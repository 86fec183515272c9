#pragma once
// A recording aid for the game's trailer: placed in a scene, it flies eight captions across the
// screen on a big beam, each held for its fixed time, then shows nothing more for the rest of the
// process (the caption index lives as long as the process does).

#include <array>
#include <string>

#include "core/Things.h"
#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/RendererFigures.h"
#include "engine/Routine.h"
#include "engine/Translater.h"

class ZaptorBeam;
class ZaptorHitEffect;
class ZaptorWobble;

class TrailerVideoCaptionsMaker : public engine::Component {
public:
    static constexpr float StartWait = 3;
    static constexpr float GapBetween = 1;
    static constexpr float Follow = 0.3f;  // the second mover of each pair leaves this much later
    static constexpr float SheenWidth = 0.06f;
    static constexpr DamageType Strength = DamageType::FourUltra;  // the strike is sized as the strongest beam's
    static constexpr const char* SceneName = "TrailerCaptions";

    inline static int iter = 0;

    engine::Handle<ZaptorBeam> BigBeam;
    engine::Handle<engine::GameObject> TextCanvas;
    engine::Handle<engine::TextMesh> Txt;
    engine::Handle<engine::GameObject> BeamOffscreenposLeft, BeamIn, BeamOffscreenposRight;
    engine::Handle<engine::GameObject> textOffscreenposLeft, TextIn, TextOffscreenposRight;
    engine::Handle<engine::Translater> Beam, Text;
    // The big beam's extras: its sheen wobbles while it is in, and where it ends it strikes.
    engine::Handle<ZaptorWobble> Wobble;
    engine::Handle<engine::GameObject> BeamTip;
    engine::Handle<ZaptorHitEffect> Strike;
    ColourPalette red{engine::Color::red(), engine::Color::yellow()};
    ColourPalette blue{engine::Color::blue(), engine::Color::magenta()};
    std::array<std::string, 8> Captions = {"fast pvp tactics",
                                           "build energy generators",
                                           "connect them\nand\ncollect energy",
                                           "spend energy to build more",
                                           "spend energy on zaptors",
                                           "lots of zaptors!",
                                           "zapt your opponent",
                                           "free to play now!!"};
    std::array<float, 8> lengths = {1.5f, 2, 2.5f, 2, 2, 1.5f, 1.7f, 13};

    // Odd captions come in from the right, even ones from the left; each leaves the other way.
    void RunOneCaptionIn();
    void RunOneCaptionOffScreen();
    void GoFromLeft();
    void GoFromRight();
    void OutLeft();
    void OutRight();

    // The scene of the captions alone over a dark screen, with its camera.
    static void RegisterScene();

protected:
    void Start() override;

private:
    engine::Routine Run();
    void Enter(const ColourPalette& pal, const engine::Handle<engine::GameObject>& beamFrom,
               const engine::Handle<engine::GameObject>& textFrom);
    void Leave(const engine::Handle<engine::GameObject>& beamTo, const engine::Handle<engine::GameObject>& textTo);
};
