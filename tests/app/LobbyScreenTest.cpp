// The lobby's screens as their players use them: every member's avatar on the map preview, the
// host dragging avatars with the mouse between seats, to the spectators and onto the kick box, a
// member's view, the chat, the custom-match browser listing hosted matches, and the menus'
// automatic search that stays out of the lobby.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/net/RTData.h"
#include "engine/Json.h"
#include "WorldPicture.h"
#include "app/game/LobbyAvatars.h"
#include "app/game/LobbyPlayerAvatar.h"
#include "editor/LobbyBoxes.h"
#include "editor/MapCamera.h"
#include "engine/Screen.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "frontend/menus/MenuDelegates.h"
#include "frontend/menus/MenuSceneMan.h"
#include "match/CameraManager.h"
#include "match/LocalMatchCoordination.h"
#include "maps/MapData.h"
#include "maps/MapMenuItem.h"
#include "match/GameOptionMenuItemBool.h"
#include "match/GameOptionMenuItemInt.h"
#include "match/ReleaseReportingSlider.h"
#include "online/HostGameExtra.h"
#include "online/Lobby.h"
#include "online/LobbyChat.h"
#include "online/TextChat.h"
#include "online/MatchManager.h"
#include "online/OnlineGame.h"
#include "online/FakeBackend.h"  // the online tests' fake backend (tests/online)
#include "online/LobbyRecord.h"
#include "online/MyGSManager.h"
#include "online/SpawnManager.h"
#include "support/PictureCompare.h"

namespace apptest {
namespace {

// Plays the lobby and its neighbouring menus through queued mouse steps and key presses, then
// checks what came of them in the match records, the avatars and controls on screen, the fake
// backend's requests or a kept picture. A test first opens the game with HostALobby or SignedIn,
// adds members through MatchManager or a fake session, and runs frames after each input, because
// the effects are read back from the running game. Positions pass from preview coordinates to
// window pixels before the mouse uses them. Match records, menus and screens are reached through
// statics that outlast a fixture, so the destructor clears up after each test.
class LobbyScreenTest : public GameTest {
protected:
    ~LobbyScreenTest() override {
        MatchManager::Joining();
        OnlineGame::Uninstall();
        // ExpectPicture hands this list to the comparison, so the files named in it go away with
        // the fixture, whether or not the test passed.
        for (const std::string& path : drawn) std::filesystem::remove(path);
    }

    // The game on the online tests' fake backend, signed in.
    void SignedIn() {
        // The factory notes the raw pointer before it gives the client away. From then on the
        // online game owns the fake backend, and the fixture merely looks at it to count requests
        // and send replies.
        OnlineGame::Install([this] {
            auto client = std::make_unique<onlinetest::FakeBackend>();
            backend = client.get();
            return client;
        });
        GameStart::BeginInMenus(Menus::MainMenu);
        Frames(2);
        // The pointer is still null if the menus started without running the factory, and the
        // log-in on the next line would go through it.
        ASSERT_TRUE(backend);
        backend->LogIn("Ann");
        Frames(1);
    }

    void HostALobby() {
        GameStart::BeginInMenus(Menus::MainMenu);
        Frames(2);
        MenuDelegates::GotoLobby();
        Frames(3);
        ASSERT_TRUE(Lobby::Instance && LobbyAvatars::Instance && MapCamera::Instance);
    }
    // Fills in just the number, name, body and colour. Team, seat and flags keep their defaults,
    // so a test that needs a seat reads it from Record after PlayerArrived rather than from this
    // value.
    static PlayerMatchData Member(int num, const std::string& name, Characters body, int colour) {
        PlayerMatchData p;
        p.Num = num;
        p.Name = name;
        p.Bod = static_cast<int>(body);
        p.Col = colour;
        return p;
    }
    // Dereferences the lookup at once, so num must belong to a present member. Each call looks the
    // member up again, which lets an expectation after a drag see the current seat and team.
    static const PlayerMatchData& Record(int num) { return *MatchManager::PendingMatchData().GetPlayer(num); }

    // The window pixel (top left origin) that shows a point of the preview.
    static engine::Vector2 PixelOf(float x, float y) {
        // The camera's point counts y from the bottom of the window while the mouse steps count
        // from the top, hence the flip: in a window 720 high, y = 100 becomes 620.
        const engine::Vector2 screen = MapCamera::Instance->ScreenPointOf({x, y});
        return {screen.x, static_cast<float>(engine::Screen::height()) - screen.y};
    }
    static engine::Vector2 PixelOfCell(Coord cell) {
        return PixelOf(static_cast<float>(cell.x), static_cast<float>(cell.y));
    }
    // The mouse as a person moves it: to the avatar, pressed, moved in steps, released.
    void DragMouse(engine::Vector2 from, engine::Vector2 to) {
        // The pointer has to be on the avatar before the button goes down, as the press decides
        // what is picked up.
        Mouse(from);
        Button(engine::DeviceStep::Press::Down);
        // Four equal steps, the last exactly on the target: from (100, 100) to (300, 200) the
        // pointer passes (150, 125), (200, 150), (250, 175) and ends on (300, 200). The
        // intermediate moves make this a drag rather than a jump.
        for (int i = 1; i <= 4; ++i) Mouse(from + (to - from) * (static_cast<float>(i) / 4));
        Button(engine::DeviceStep::Press::Up);
        // Time for the drop to reach the records and the avatars before the test reads either.
        Frames(2);
    }
    void Mouse(engine::Vector2 pixel) { MouseTo(pixel); }
    // Runs a frame after queueing the step, so a press and the release after it fall into
    // different frames and the game sees both.
    void Button(engine::DeviceStep::Press press) {
        engine::DeviceStep step;
        step.kind = engine::DeviceStep::Kind::MouseButton;
        step.button = 0;
        step.press = press;
        step.Queue();
        Frames(1);
    }

    // The window pixel (top left origin) at the middle of a control.
    static engine::Vector2 ScreenCentre(const engine::Component& control) {
        // screenRect also counts y from the bottom, so the middle is flipped in the same way as in
        // PixelOf.
        const engine::Rect box = control.GetComponent<engine::UIRect>()->screenRect();
        return {box.center().x, static_cast<float>(engine::Screen::height()) - box.center().y};
    }

    void ExpectPicture(const std::string& name) { ExpectWorldPicture(world, name, drawn); }

    std::vector<std::string> drawn;
    // Null until SignedIn has run; tests that start with HostALobby alone must not use it.
    onlinetest::FakeBackend* backend = nullptr;
};

// The seats of the preview's map, by team and order.
std::vector<Coord> Seats() {
    std::vector<Coord> seats;
    // Tries 45 by 45 cells, -5 to 39 on both axes, and keeps those where SeatAt finds a seat. The
    // result is ordered by x and then by y, and a seat outside that square would be missed.
    for (int x = -5; x < 40; ++x)
        for (int y = -5; y < 40; ++y)
            if (SpawnManager::SeatAt({x, y})) seats.push_back({x, y});
    return seats;
}

TEST_F(LobbyScreenTest, TheHostDragsAvatarsWithTheMouse) {
    HostALobby();
    MatchManager::PlayerArrived(Member(2, "Bo", Characters::KingDog, 1));
    MatchManager::PlayerArrived(Member(3, "Cy", Characters::Pig, 4));
    Frames(2);
    const std::vector<Coord> seats = Seats();
    ASSERT_EQ(seats.size(), 6u) << "the Arena has three seats a team";
    // Looks at the occupancy anew on each call, because every drag changes it. Three members on
    // six seats leave three free; Coord::Null would mean that none is.
    const auto freeSeat = [&] {
        for (Coord seat : seats)
            if (!SpawnManager::SeatAt(seat)->Occupied) return seat;
        return Coord::Null;
    };
    const engine::Rect bounds = CameraManager::Instance->MapVisualBounds;

    // Onto a taken seat: the two swap.
    const Coord bo = Record(2).SpawnPos, cy = Record(3).SpawnPos;
    // bo and cy are copies from before the drop, so the crossed expectations show a real exchange.
    // The team goes with the seat: member 3 takes over team 2 and member 2 team 1.
    DragMouse(PixelOfCell(cy), PixelOfCell(bo));
    EXPECT_EQ(Record(3).SpawnPos, bo);
    EXPECT_EQ(Record(2).SpawnPos, cy);
    EXPECT_EQ(Record(3).Team, 2);
    EXPECT_EQ(Record(2).Team, 1);

    // Onto a free seat.
    const Coord free = freeSeat();
    DragMouse(PixelOfCell(Record(2).SpawnPos), PixelOfCell(free));
    EXPECT_EQ(Record(2).SpawnPos, free);
    EXPECT_TRUE(SpawnManager::SeatAt(free)->Occupied);
    // The record, the seat's own flag and the avatar's position are checked separately, since a
    // drop has to bring the three into line.
    const engine::Vector3 standing = LobbyAvatars::Instance->AvatarOf(2)->transform().localPosition();
    EXPECT_EQ(Coord(standing), free) << "the avatar stands on its new seat";

    // Off the seats, into the spectators' strip: the avatar lines up there.
    DragMouse(PixelOfCell(Record(3).SpawnPos), PixelOf(bounds.center().x, bounds.y + 0.6f));
    // The drop point was halfway along the map's picture and 0.6 above its lower edge, clear of
    // the seats.
    EXPECT_TRUE(Record(3).Spec);
    Frames(1);
    const engine::Vector3 watching = LobbyAvatars::Instance->AvatarOf(3)->transform().localPosition();
    // The first spectator stands half an avatar's scale in from the left edge and 0.3 of it above
    // the lower edge. At a scale of 0.8 that would be 0.4 and 0.24. The tolerance absorbs float
    // rounding.
    EXPECT_NEAR(watching.x, bounds.x + 0.5f * LobbyPlayerAvatar::AvatarScale, 1e-4f) << "first in the line";
    EXPECT_NEAR(watching.y, bounds.y + 0.3f * LobbyPlayerAvatar::AvatarScale, 1e-4f);

    // A spectator back onto a free seat.
    const Coord again = freeSeat();
    // A spectator's avatar is away from the seats, so the drag starts from where it was seen
    // standing and not from its SpawnPos.
    DragMouse(PixelOf(watching.x, watching.y), PixelOfCell(again));
    EXPECT_FALSE(Record(3).Spec);
    EXPECT_EQ(Record(3).SpawnPos, again);

    // Onto the kick box: the member's avatar goes; its record waits for the departure.
    ASSERT_TRUE(KickBox::Instance);
    // The area is in preview coordinates, like the map's cells, so its centre goes through PixelOf
    // too.
    const engine::Rect kick = LobbyBoxes::AreaOf(*KickBox::Instance->gameObject());
    DragMouse(PixelOfCell(Record(2).SpawnPos), PixelOf(kick.center().x, kick.center().y));
    // Hidden marks an entry that is still in LobbyPlayers, and AvatarOf still finds the avatar,
    // merely inactive. Code that walks the members must therefore expect hidden ones.
    EXPECT_TRUE(MatchManager::LobbyPlayers.at(2).Hidden);
    EXPECT_FALSE(LobbyAvatars::Instance->AvatarOf(2)->gameObject()->activeSelf());

    // The host dropping itself on the kick box only spectates.
    DragMouse(PixelOfCell(Record(1).SpawnPos), PixelOf(kick.center().x, kick.center().y));
    EXPECT_TRUE(Record(1).Spec);
    EXPECT_FALSE(MatchManager::LobbyPlayers.at(1).Hidden);
}

// A round ends by loading the menu scene afresh with the lobby as its first menu: the screen and
// its preview stand where they stood before, so the host's mouse still seats and kicks.
TEST_F(LobbyScreenTest, BackFromARoundTheHostStillSeatsAndKicksWithTheMouse) {
    HostALobby();
    MatchManager::PlayerArrived(Member(2, "Bo", Characters::KingDog, 1));
    MatchManager::PlayerArrived(Member(3, "Cy", Characters::Pig, 4));
    Frames(2);
    // Both values are copied before the scene is loaded again, to be compared with what the new
    // camera gives.
    const engine::Rect shownBefore = MapCamera::Instance->Cam->pixelRect();
    const engine::Vector2 seatBefore = PixelOfCell(Record(2).SpawnPos);

    // Stands in for the end of a played round. Members 2 and 3 do not arrive again afterwards, so
    // their records have to survive the reload.
    LocalMatchCoordination::BackToLobby();
    Frames(3);
    ASSERT_TRUE(Lobby::Instance && LobbyAvatars::Instance && MapCamera::Instance && KickBox::Instance);
    // Compared without tolerance: a preview that came back shifted by even a little would put the
    // mouse beside the seats and the kick box.
    EXPECT_EQ(MapCamera::Instance->Cam->pixelRect(), shownBefore);
    EXPECT_EQ(PixelOfCell(Record(2).SpawnPos), seatBefore);

    Coord free = Coord::Null;
    // Does not stop at the first hit, so it ends with the last free seat of the scan, the one with
    // the highest x and then the highest y.
    for (Coord seat : Seats())
        if (!SpawnManager::SeatAt(seat)->Occupied) free = seat;
    DragMouse(PixelOfCell(Record(2).SpawnPos), PixelOfCell(free));
    EXPECT_EQ(Record(2).SpawnPos, free);
    const engine::Rect kick = LobbyBoxes::AreaOf(*KickBox::Instance->gameObject());
    DragMouse(PixelOfCell(Record(3).SpawnPos), PixelOf(kick.center().x, kick.center().y));
    EXPECT_TRUE(MatchManager::LobbyPlayers.at(3).Hidden);
}

TEST_F(LobbyScreenTest, OnlyTheHostDragsAndAPressOnAControlDragsNothing) {
    HostALobby();
    MatchManager::PlayerArrived(Member(2, "Bo", Characters::KingDog, 1));
    Frames(2);
    const Coord bo = Record(2).SpawnPos;
    const engine::Rect bounds = CameraManager::Instance->MapVisualBounds;
    // Switching the flag alone leaves the same lobby, member and seat in place, so a refused drag
    // can be due to nothing but the missing host role.
    MatchManager::IAmHost = false;
    DragMouse(PixelOfCell(bo), PixelOf(bounds.center().x, bounds.y + 0.6f));
    EXPECT_FALSE(Record(2).Spec) << "a member's mouse moves nobody";
    EXPECT_EQ(LobbyAvatars::Instance->Dragged(), 0);
    // Given back before the second drag; otherwise that one would be refused for the role and
    // would tell nothing about the control under the pointer.
    MatchManager::IAmHost = true;
    // From the member list's box at the top right, over the preview: no avatar is picked.
    DragMouse({1000, 40}, PixelOf(bounds.center().x, bounds.y + 0.6f));
    EXPECT_EQ(Record(2).SpawnPos, bo);
}

TEST_F(LobbyScreenTest, TheHostSeesEveryMemberOnTheSeatsOrAmongTheSpectators) {
    HostALobby();
    MatchManager::PlayerArrived(Member(2, "Bo", Characters::KingDog, 1));
    MatchManager::PlayerArrived(Member(3, "Cy", Characters::Pig, 4));
    MatchManager::PlayerArrived(Member(4, "Dee", Characters::Sally, 6));
    MatchManager::PlayerArrived(Member(5, "Eli", Characters::Ninjama, 2));
    // Moves two of the five members off the seats, so the picture holds both groups. One ready and
    // one typing member add those states to it.
    MatchManager::PlayerSpawnMovedToSpectator(4, false);
    MatchManager::PlayerSpawnMovedToSpectator(5, false);
    MatchManager::OtherPlayerIsReady(2, true);
    MatchManager::OtherPlayerIsTyping(3, true);
    // As many lines as the window shows whole, one of them wrapped.
    LobbyChat::TextRecieved("Bo has joined.", 2);
    LobbyChat::TextRecieved("Eli has joined.", 5);
    LobbyChat::TextRecieved("player: two seats left, Dee and Eli watch this round", 1);
    LobbyChat::TextRecieved("Bo: ready when you are", 2);
    LobbyChat::TextRecieved("Dee: I'll watch this one", 4);
    Frames(2);
    ExpectPicture("lobby-host");
}

TEST_F(LobbyScreenTest, TheChatBeepsForEachLineKeepsTheNewestInSightAndScrollsBackWithTheWheel) {
    HostALobby();
    MatchManager::PlayerArrived(Member(2, "Bo", Characters::KingDog, 1));
    Frames(1);
    auto* chat = TextChat::Instance.get();
    ASSERT_TRUE(chat && chat->TinyBeep && chat->scrollRect);
    const auto* view = chat->gameObject()->GetComponent<engine::UIRect>();
    // Compares vertical edges only, with a pixel to spare for rounding. In a box from 100 to 300,
    // a row from 99.5 to 119.5 is in sight, while one from 290 to 310 is not, as 310 exceeds 301.
    const auto inSight = [&](const engine::Text* line) {
        const engine::Rect row = line->GetComponent<engine::UIRect>()->screenRect(), box = view->screenRect();
        return row.y >= box.y - 1 && row.yMax() <= box.yMax() + 1;
    };
    for (int i = 1; i <= 14; ++i) {
        // Silences the beep of the line before; if it were still sounding, the check below would
        // pass without a new one.
        chat->TinyBeep->Stop();
        LobbyChat::TextRecieved("Bo: line " + std::to_string(i), 2);
        Frames(1);
        EXPECT_TRUE(chat->TinyBeep->isPlaying()) << "line " << i << " beeps";
    }
    std::vector<engine::Text*> lines = chat->LineTexts();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_TRUE(inSight(lines.back())) << "the newest line shows at the bottom";
    EXPECT_FALSE(inSight(lines.front())) << "the first lines have scrolled out of the window";

    // The wheel over the chat brings the first lines back.
    const engine::Rect box = view->screenRect();
    // The wheel acts on what is under the pointer, so the pointer goes to the middle of the chat
    // first.
    Mouse({box.center().x, static_cast<float>(engine::Screen::height()) - box.center().y});
    // One notch a frame; a positive y moves towards the older lines. Ten are enough to bring the
    // first of the 14 lines back.
    for (int i = 0; i < 10; ++i) {
        engine::Input::ScrollMouse({0, 1});
        Frames(1);
    }
    EXPECT_TRUE(inSight(lines.front()));
    EXPECT_FALSE(inSight(lines.back()));

    // A long line is wrapped inside the window and a new line scrolls to the bottom again.
    std::string longLine = "Bo:";
    while (longLine.size() < 190) longLine += " words";
    // The text starts with 3 characters and grows by 6 until it reaches 190: after 31 words it has
    // 189, so a 32nd makes it 195, too long for one row.
    LobbyChat::TextRecieved(longLine, 2);
    Frames(2);
    lines = chat->LineTexts();
    // Wrapping puts line breaks into the text itself, so the width measured next is that of the
    // widest row and must fit the control.
    EXPECT_NE(lines.back()->text.find('\n'), std::string::npos);
    EXPECT_LE(lines.back()->preferredWidth(), lines.back()->GetComponent<engine::UIRect>()->size.x);
    EXPECT_TRUE(inSight(lines.back()));
}

TEST_F(LobbyScreenTest, ShiftAndMOpenTheHostJoinSpectateMenuExceptWhileTyping) {
    // Shift goes down a frame ahead of M and comes up after it, so it counts as held when M is
    // tapped.
    const auto shiftM = [this] {
        engine::Input::PressKey(engine::KeyCode::LeftShift);
        Frames(1);
        Tap(engine::KeyCode::M);
        engine::Input::ReleaseKey(engine::KeyCode::LeftShift);
        Frames(2);
    };
    HostALobby();
    // Typing a capital M into the chat opens nothing.
    TextChat::Instance->Input->ActivateInputField();
    shiftM();
    EXPECT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::Lobby);
    // With the field still active, the next two checks would test typing again instead of the
    // shortcut.
    TextChat::Instance->Input->DeactivateInputField();
    Tap(engine::KeyCode::M);
    EXPECT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::Lobby) << "M alone does nothing";
    shiftM();
    EXPECT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::HostJoinSpectate);
}

// The automatic search's requests: searches, or cancels.
int AutoRequests(onlinetest::FakeBackend& backend, bool cancels) {
    // A cancel is told from a search by its "action" field; both carry the same short code. The
    // backend's list grows through a test, so the expected numbers are running totals.
    int count = 0;
    for (onlinetest::Request* r : backend.All("matchmaking"))
        if (r->Fields["matchShortCode"] == "autoMatch1v1" && r->Fields.contains("action") == cancels) ++count;
    return count;
}

engine::GameObject* Named(const std::string& name) {
    // Takes the first box of that name, so a clicked name should be unique. Objects without a
    // UIRect are not found, and the result is null if nothing matches.
    for (engine::UIRect* box : engine::FindObjectsOfType<engine::UIRect>(true))
        if (box->gameObject()->name() == name) return box->gameObject();
    return nullptr;
}

TEST_F(LobbyScreenTest, TheHostJoinSpectateMenuHostsALobbyOnTheMapPickedInTheHostGameMenu) {
    GameStart::BeginInMenus(Menus::MainMenu);
    Frames(2);
    const auto click = [this](const std::string& name) {
        engine::GameObject* button = Named(name);
        ASSERT_TRUE(button) << name;
        const engine::Rect box = button->GetComponent<engine::UIRect>()->screenRect();
        Mouse({box.center().x, static_cast<float>(engine::Screen::height()) - box.center().y});
        Button(engine::DeviceStep::Press::Down);
        Button(engine::DeviceStep::Press::Up);
        Frames(2);
    };
    engine::Input::PressKey(engine::KeyCode::LeftShift);
    Frames(1);
    Tap(engine::KeyCode::M);
    engine::Input::ReleaseKey(engine::KeyCode::LeftShift);
    Frames(2);
    ASSERT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::HostJoinSpectate);
    click("Host");
    ASSERT_TRUE(HostGameExtra::Instance) << "the host-game menu opens";
    EXPECT_FALSE(HostGameExtra::Instance->Local) << "to host, not to play here";
    // The map entries are told apart by their map type, not by name, so the wanted one is searched
    // by type and then renamed to let click find it.
    MapMenuItem* bomberman = nullptr;
    for (MapMenuItem* entry : engine::FindObjectsOfType<MapMenuItem>())
        if (entry->whichami == DefaultMapType::ArenaBomberman) bomberman = entry;
    ASSERT_TRUE(bomberman);
    bomberman->gameObject()->SetName("BombermanEntry");
    click("BombermanEntry");
    click("HostButton");
    Frames(2);
    ASSERT_TRUE(Lobby::Instance) << "the lobby opens";
    EXPECT_EQ(MatchManager::PendingMatchData().MapData.MapType, DefaultMapType::ArenaBomberman);
    EXPECT_TRUE(MatchManager::IAmHost);
    EXPECT_GT(SpawnManager::SeatCount(), 0u) << "the preview shows the picked map's seats";

    // Leaving the lobby, the same menu plays here again when opened from the play menu.
    GameStart::OpenMenu(Menus::HostGameOptions);
    Frames(2);
    ASSERT_TRUE(HostGameExtra::Instance);
    // Opening the menu to host had set Local to false; that choice must not stick when the menu is
    // opened another way.
    EXPECT_TRUE(HostGameExtra::Instance->Local);
}

TEST_F(LobbyScreenTest, TheMenusSearchByThemselvesStopWhenToldAndStayOutOfTheLobby) {
    SignedIn();
    engine::GameObject *looking = Named("Looking"), *look = Named("FindAMatch"), *stop = Named("StopSearching");
    ASSERT_TRUE(looking && look && stop);
    // At 60 frames a second, 250 frames are a little over 4 s: the search shows but has sent
    // nothing. The 240 frames below bring it to 490, just past the 8 s at which it asks.
    Frames(4 * 60 + 10);
    EXPECT_TRUE(looking->activeSelf()) << "it shows that it searches after 4 s";
    EXPECT_EQ(AutoRequests(*backend, false), 0);
    Frames(4 * 60);
    EXPECT_EQ(AutoRequests(*backend, false), 1) << "and asks after 8 s";

    const auto click = [this](engine::GameObject& button) {
        const engine::Rect box = button.GetComponent<engine::UIRect>()->screenRect();
        Mouse({box.center().x, static_cast<float>(engine::Screen::height()) - box.center().y});
        Button(engine::DeviceStep::Press::Down);
        Button(engine::DeviceStep::Press::Up);
        Frames(1);
    };
    click(*stop);
    EXPECT_EQ(AutoRequests(*backend, true), 1);
    EXPECT_TRUE(look->activeSelf());
    EXPECT_FALSE(looking->activeSelf());
    // Started by hand, the search asks at once, without the 8 s wait: one frame later the total is
    // 2.
    click(*look);
    EXPECT_EQ(AutoRequests(*backend, false), 2);
    EXPECT_TRUE(looking->activeSelf());

    // Hosting a lobby switches it off: its request is taken back, and nothing shows.
    MenuDelegates::GotoLobby();
    Frames(3);
    // The first cancel came from the stop button, the second from entering the lobby while the
    // restarted search was pending.
    EXPECT_EQ(AutoRequests(*backend, true), 2);
    EXPECT_FALSE(looking->activeSelf());
    EXPECT_FALSE(look->activeSelf());
    // The host's own request keeps its answers: a not-found hosts again.
    const auto hostRequests = [this] {
        int count = 0;
        for (onlinetest::Request* r : backend->All("matchmaking"))
            if (r->Fields["matchShortCode"] == "customonevone24" && !r->Fields.contains("action")) ++count;
        return count;
    };
    ASSERT_EQ(hostRequests(), 1);
    backend->NotFound();
    // The repeat comes within these 3 s and not necessarily at once. The 10 s waited afterwards
    // exceed the 8 s delay, so a search still running in the lobby would show in the count.
    Frames(3 * 60);
    EXPECT_EQ(hostRequests(), 2);
    Frames(10 * 60);
    EXPECT_EQ(AutoRequests(*backend, false), 2) << "no search from the lobby";
}

TEST_F(LobbyScreenTest, ReachingTheLobbyBeforeTheSearchStartsCancelsNothing) {
    SignedIn();
    MenuDelegates::GotoLobby();
    // Ten seconds, again longer than the 8 s delay. The lobby was entered a few frames after
    // signing in, so there is no search to take back.
    Frames(10 * 60);
    // A cancel would end the real-time match that the lobby may already run.
    EXPECT_EQ(AutoRequests(*backend, true), 0);
    EXPECT_EQ(AutoRequests(*backend, false), 0);
}

TEST_F(LobbyScreenTest, AMemberSeesTheHostsRecordWithoutTheHostsControls) {
    SignedIn();
    MatchManager::Joining();
    MatchData lobby;
    // The host is member 2 here, so the lobby has to go by the Host flag and not by a fixed
    // number.
    PlayerMatchData host = Member(2, "Ann", Characters::Sally, 6);
    host.Host = true;
    host.Rdy = true;
    lobby.AddPlayer(host);
    // The player's own entry goes under MyPeerID(), so that the client can find itself in the
    // host's record.
    lobby.AddPlayer(Member(MatchManager::MyPeerID(), "Zaptortron7", Characters::RoboTron, 0));
    lobby.AddPlayer(Member(3, "Bo", Characters::KingDog, 1));
    PlayerMatchData watcher = Member(4, "Cy", Characters::Pig, 4);
    watcher.Spec = true;
    lobby.AddPlayer(watcher);
    // The host's options, which the member's panel shows read-only.
    lobby.MapData.MapData = std::make_shared<MapData>();
    // The options live in the MapData object made just above; a record without one has nowhere to
    // carry them.
    lobby.MapData.MapData->GameOptions.MaxZaptorSize = 3;
    lobby.MapData.MapData->GameOptions.BlocksGoOnDeath = true;
    MatchManager::HostSentAllData(lobby);
    Frames(3);
    ASSERT_TRUE(Lobby::Instance) << "the first record opens the lobby";
    MatchManager::OtherPlayerIsTyping(3, true);
    LobbyChat::TextRecieved("Ann: pick your seats, I'll move you", 2);
    Frames(2);
    for (const auto& control : Lobby::Instance->HostControls) EXPECT_FALSE(control->activeSelf());
    EXPECT_FALSE(KickBox::Instance) << "only the host has a kick box";
    ASSERT_TRUE(LobbyAvatars::Instance->AvatarOf(2));
    // The ready mark comes from the host's record, the typing mark from the separate notice sent
    // after the lobby opened; both must reach the avatars.
    EXPECT_TRUE(LobbyAvatars::Instance->AvatarOf(2)->ReadyShown());
    EXPECT_TRUE(LobbyAvatars::Instance->AvatarOf(3)->TypingShown());
    ExpectPicture("lobby-member");
}

// The options panel's control of that option.
template <class Item>
Item& OptionControl(MatchGameOptions option) {
    // Returns a reference, so a missing control cannot be reported as null. It throws instead,
    // which GoogleTest counts as a failure of the running test.
    for (Item* item : engine::FindObjectsOfType<Item>())
        if (item->WhichGameOptionDoIControl == option) return *item;
    throw std::runtime_error("no control for the option");
}

TEST_F(LobbyScreenTest, TheHostChangesTheMatchOptionsAndAMemberSeesTheHostsValuesReadOnly) {
    SignedIn();
    MenuDelegates::GotoLobby();
    Frames(3);
    ASSERT_TRUE(Lobby::Instance);
    // The lobby's session: Bo joins, so that every change posts the record.
    MatchFoundMessage found;
    found.MatchId = "m1";
    found.Session = {"m1", "127.0.0.1", 7777, "token"};
    found.Participants = {{1, "Ann", {{"host", 1}}}, {2, "Bo", engine::Json::object()}};
    backend->Found(found);
    ASSERT_FALSE(backend->Sessions.empty());
    onlinetest::FakeSession& session = *backend->Sessions.back();
    session.Join(1, {1, 2});
    // Bo's own record arrives as JSON text in a message from peer 2. The host has to take it in
    // before Bo counts as a member, which the assertion after the frames confirms.
    session.Deliver(102, 2, RTData().SetString(1, engine::ToJsonText(Member(2, "Bo", Characters::KingDog, 1))));
    Frames(3);
    ASSERT_TRUE(MatchManager::PendingMatchData().GetPlayer(2));
    // A running total, so each step below notes it beforehand and looks at the difference.
    const auto posts = [this] { return backend->Count("event:postNewLobbyData"); };
    const auto click = [this](const engine::Component& control) {
        Mouse(ScreenCentre(control));
        Button(engine::DeviceStep::Press::Down);
        Button(engine::DeviceStep::Press::Up);
        Frames(2);
    };

    // A click on "Turrets turn", then the turret size dragged from 2 to the far right.
    auto& turns = OptionControl<GameOptionMenuItemBool>(MatchGameOptions::Rotatezaptors);
    auto& size = OptionControl<GameOptionMenuItemInt>(MatchGameOptions::MaxZaptorSize);
    ASSERT_TRUE(turns.TheToggle->interactable && size.TheSlider->interactable) << "the host's to change";
    EXPECT_EQ(size.NumberDisplay->text, "2");
    int before = posts();
    click(*turns.TheToggle);
    EXPECT_EQ(posts(), before + 1);
    // Kept across the slider drag and read again after it, so the second option has to land in the
    // same MapData object as the first.
    const MapData* map = MatchManager::PendingMatchData().MapData.MapData.get();
    ASSERT_TRUE(map) << "the built-in map's record gets the options";
    EXPECT_TRUE(map->GameOptions.RotateZaptors);

    before = posts();
    const engine::Rect track = size.TheSlider->GetComponent<engine::UIRect>()->screenRect();
    const float height = static_cast<float>(engine::Screen::height());
    Mouse({track.center().x, height - track.center().y});
    Button(engine::DeviceStep::Press::Down);
    // The last move ends 30 pixels beyond the track. For a track from 100 to 300 the stops are
    // 220, 290 and 330, and the value holds at its upper end, 4.
    for (float x : {track.center().x + 20, track.xMax() - 10, track.xMax() + 30}) Mouse({x, height - track.center().y});
    EXPECT_EQ(size.NumberDisplay->text, "4") << "the number follows the drag";
    EXPECT_EQ(posts(), before) << "nothing is sent while dragging";
    Button(engine::DeviceStep::Press::Up);
    Frames(2);
    EXPECT_EQ(posts(), before + 1) << "one change for one release";
    EXPECT_EQ(map->GameOptions.MaxZaptorSize, 4);

    // Bo takes the posted record: its panel shows the host's values and takes no change.
    const std::string postedText = backend->Last("event:postNewLobbyData")->Fields["lobbydata"];
    const std::optional<MatchData> posted = LobbyRecord::Read(postedText);
    ASSERT_TRUE(posted);
    // The same process now plays Bo: it ends the host's match, goes back to joining and receives
    // the posted text as a member would.
    MyGSManager::Instance->EndInternetMatch();
    MatchManager::Joining();
    GameStart::OpenMenu(Menus::MainMenu);
    Frames(2);
    MatchManager::HostSentAllData(*posted);
    Frames(3);
    ASSERT_TRUE(Lobby::Instance);
    // The lobby was opened anew, so the controls are looked up again; turns and size belong to the
    // earlier panel.
    auto& shownTurns = OptionControl<GameOptionMenuItemBool>(MatchGameOptions::Rotatezaptors);
    auto& shownSize = OptionControl<GameOptionMenuItemInt>(MatchGameOptions::MaxZaptorSize);
    EXPECT_TRUE(shownTurns.TheToggle->isOn());
    EXPECT_EQ(shownSize.NumberDisplay->text, "4");
    // Two options that the host left alone, one off and one on, show that the record carries the
    // untouched values as well.
    EXPECT_FALSE(OptionControl<GameOptionMenuItemBool>(MatchGameOptions::BlocksGoOnDeath).TheToggle->isOn());
    EXPECT_TRUE(OptionControl<GameOptionMenuItemBool>(MatchGameOptions::ExclusionZonesGoOnDeath).TheToggle->isOn());
    EXPECT_FALSE(shownTurns.TheToggle->interactable);
    EXPECT_FALSE(shownSize.TheSlider->interactable);
    click(*shownTurns.TheToggle);
    EXPECT_TRUE(shownTurns.TheToggle->isOn()) << "a member's click changes nothing";
    // The record is checked besides the toggle, since a click could leave the picture right and
    // still alter the stored option.
    EXPECT_TRUE(MatchManager::PendingMatchData().MapData.MapData->GameOptions.RotateZaptors);

    // The host's next record: the open panel follows it, number and all.
    MatchData next = *LobbyRecord::Read(postedText);
    // Read afresh from the text, next has a MapData object of its own. That object is held by
    // shared pointer, so a change made through posted could reach the record already handed over.
    next.MapData.MapData->GameOptions.MaxZaptorSize = 1;
    next.MapData.MapData->GameOptions.RotateZaptors = false;
    MatchManager::HostSentAllData(next);
    Frames(2);
    EXPECT_EQ(shownSize.TheSlider->value(), 1);
    EXPECT_EQ(shownSize.NumberDisplay->text, "1");
    EXPECT_FALSE(shownTurns.TheToggle->isOn());
}

TEST_F(LobbyScreenTest, TheBrowserListsTheHostedMatchesWithTheirMaps) {
    SignedIn();
    GameStart::OpenMenu(Menus::Join);
    Frames(40);  // the refresh cancels, searches, then lists
    // A single search must be waiting, for the reply below to answer it.
    ASSERT_EQ(backend->Count("findPendingMatches"), 1);
    const auto listed = [](const std::string& id, const std::string& host) {
        // Builds an entry as the search returns it: for "a" and "Bo" the match is "pm-a", and its
        // data names the host and the pending id "a".
        return PendingMatch{"pm-" + id, "customonevone24", {{"host", host}, {"pendingmatchid", id}}};
    };
    backend->PendingReply(BackendReply{}, {listed("a", "Bo"), listed("b", "Cy"), listed("c", "Dee"), listed("d", "Eli")});
    // One answer for each of the four listed matches, each with a different map number, so that
    // the rows differ in the picture.
    for (int map : {0, 3, 6, 10})
        backend->AnswerOk("event:readpendingmatchinfo",
                          {{"scriptData", {{"pendingmatchid", "x"}, {"gameinprogress", 0}, {"defaultmapnum", map}}}});
    Frames(80);
    ExpectPicture("custom-match-browser");
}

}  // namespace
}  // namespace apptest
