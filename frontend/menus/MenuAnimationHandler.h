#pragma once
// The menu scene's animated backdrop: the title logo, the player's own character facing a rival
// robot, and each side's energy balls. Opening a menu steps the backdrop forward or back, or
// jumps it, by the menu's depth in the tree; the colour operations recolour it after the local
// appearance changes. All statics do nothing outside the menu scene.

#include <map>
#include <string>
#include <vector>

#include "core/PlayerAppearance.h"
#include "core/services/ColourPalette.h"
#include "core/services/FrontEndServices.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"

class AllCharactersForMenu;
class KruvZaptorBeam;

// The backdrop's state machine: the state playing and the switches that move it on.
struct MenuBackdropAnimator {
    std::string State = "1_loop";
    std::map<std::string, bool, std::less<>> Bools;

    void Play(std::string state) { State = std::move(state); }
    void SetBool(const std::string& name, bool value) { Bools[name] = value; }
    bool GetBool(std::string_view name) const;
};

class MenuAnimationHandler : public engine::Component {
public:
    inline static engine::Handle<MenuAnimationHandler> Instance;

    std::string MobileLogo = "Glow";
    engine::Handle<engine::SpriteRenderer> LogoRen;
    MenuBackdropAnimator KruvsMenuAnimator;
    int currentMenuAnim = 0;
    engine::Handle<AllCharactersForMenu> ZtronColourer, VexaColourer;
    engine::Handle<engine::GameObject> TitleRen;
    std::vector<engine::Handle<engine::MeshRenderer>> MyBalls, TheirBalls;
    std::vector<engine::Handle<KruvZaptorBeam>> MyBeams, TheirBeams;

    void GotoMenu(Menus whichmenu);
    void GoForward();
    void GoBack();
    void ExplicitGotoMenu(Menus whichmenu);
    void GotoCharacterCustomisation();
    void CharacterSelectMoveZaptors();
    void CharacterChanged();

    static void SetMyMenuCharacter(bool setAllZaptorsToMe);
    static void SetMenuVexaColours();
    static void SetMenuTronColours(int tronpalindex, int grrpallindex);
    static int GetLocalColor();
    static Characters GetLocalCharacter();
    static int GetRoboCol();
    static Characters GetTronIndex();
    void SetupZaptorsBallsAndBeams(int myColor, int theirColor);
    static void SetAZaptorBallColor(engine::MeshRenderer* ren, const ColourPalette& pal);
    static void SetAZaptorBeamColor(KruvZaptorBeam* beam, const ColourPalette& pal);

    // Where the figures stand at each depth of the tree, in world units from the centre.
    static constexpr float StageSpread[4] = {6.0f, 6.0f, 5.0f, 4.0f};
    static constexpr float SlideSpeed = 4;  // units a second
    static constexpr float FigureY = -2;

protected:
    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

private:
    float SpreadNow() const;
    float spread_ = StageSpread[0];
};
