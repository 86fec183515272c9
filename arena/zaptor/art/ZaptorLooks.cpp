/*
 * Builds the part trees for a turret block's two looks and stores handles to the parts that are
 * later moved, tinted or hidden. Register has to run before Add, because the gun makes its seam
 * and socket by template name. Parts that turn with the facing sit under a "Mirrorable" node,
 * while the dark edges sit beside it, as they are picked by facing and not turned.
 */
#include "arena/zaptor/art/ZaptorLooks.h"

#include "arena/art/ArtParts.h"
#include "arena/art/SetHealthbar.h"
#include "arena/zaptor/art/BigZaptorsArt.h"
#include "arena/zaptor/art/SingleZaptorArtBlackLines.h"
#include "arena/zaptor/art/ZaptorArt.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using ArtParts::Mesh;
using ArtParts::Part;
using ArtParts::Tinted;

// Over the housing (0) and a barrel block's wear (1), under the charge holes (5).
constexpr int kBarrelOrder = 1, kGunOrder = 2, kMarkOrder = 3, kGunBarOrder = 4;
constexpr float kFront = BlockArt::forwardZ;

// The place is local to the parent. Returns null when nothing could be made, and the caller stores
// that result as it is.
GameObject* FromTemplate(const char* name, GameObject& parent, Vector3 at) {
    GameObject* part = engine::Instantiate(name, &parent.transform());
    if (part) part->transform().SetLocalPosition(at);
    return part;
}

// A dark edge on each side of the cell, by Direction (Up, Down, Left, Right).
SingleZaptorArtBlackLines& AddEdges(GameObject& parent, const char* name) {
    GameObject& edges = Part(parent, name, {0, 0, kFront});
    auto* set = edges.AddComponent<SingleZaptorArtBlackLines>();
    // The order must match Direction's numbering, because SetBlackLines uses the facing as an
    // index into these edges. The upper and lower edges are turned by 90 degrees and the side ones
    // stay as drawn.
    const struct {
        Vector3 at;
        float turn;
    } sides[] = {{{0, 0.44f, 0}, 90}, {{0, -0.44f, 0}, 90}, {{-0.44f, 0, 0}, 0}, {{0.44f, 0, 0}, 0}};
    for (std::size_t side = 0; side < 4; ++side) {
        GameObject& edge = Part(edges, "Edge", sides[side].at);
        edge.transform().SetLocalEulerAngles({0, 0, sides[side].turn});
        Mesh(edge, "ZaptorEdge", kMarkOrder);
        set->BlackLines[side] = &edge;
    }
    return *set;
}

void AddSingle(ZaptorArt& art, GameObject& body) {
    GameObject& single = Part(body, "Single");
    auto* look = single.AddComponent<BlockArt>();
    GameObject& turn = Part(single, "Mirrorable", {0, 0, kFront});
    // The barrel is drawn pointing along +y.
    GameObject& barrel = Part(turn, "Barrel");
    // Turning by -90 degrees brings +y round to +x, the direction FacingTurn takes as its unturned
    // Right.
    barrel.transform().SetLocalEulerAngles({0, 0, -90});
    Tinted(*look, barrel, "ZaptorBarrel", kBarrelOrder);
    art.SingleMirrorable = &turn;
    // Put under single and not under turn: each edge stands for a fixed side of the cell, and
    // turning it as well would hide the wrong one.
    art.BlackLines = &AddEdges(single, "Edges");
    art.Single = look;
}

void AddDouble(ZaptorArt& art, GameObject& body) {
    GameObject& root = Part(body, "Double");
    auto* big = root.AddComponent<BigZaptorsArt>();
    // The gun has a block art of its own, so its three pieces are tinted together through Blart,
    // apart from the single look.
    auto* blart = root.AddComponent<BlockArt>();
    big->Blart = blart;
    GameObject& turn = Part(root, "Mirrorable", {0, 0, kFront});
    art.DoubleMirrorable = &turn;

    GameObject& front = Part(turn, "Front");
    Tinted(*blart, front, "ZaptorGunFront", kGunOrder);
    big->Front = &front;
    // ScaleMiddle stretches the middle piece until it reaches this marker, so moving it changes
    // how far the middle runs under the front.
    big->MiddleEndOfFront = &Part(front, "MiddleEnd", {-0.3f, 0, 0});
    big->FrontBlackLinesPos = &Part(front, "SeamPos");
    GameObject& middle = Part(turn, "Middle");
    Tinted(*blart, middle, "ZaptorGunMiddle", kGunOrder);
    big->Middle = &middle;
    // Starts one block behind the muzzle, the place for a two-block gun, until SetSize moves it.
    // The seam and socket markers are its children so that they travel with it; PlaceBlackLines
    // and PlaceCircles measure from them.
    GameObject& back = Part(turn, "Back", {-1, 0, 0});
    Tinted(*blart, back, "ZaptorGunBack", kGunOrder);
    big->Back = &back;
    big->BackBlackLinesPos = &Part(back, "SeamPos");
    big->CircleBackPos = &Part(back, "SocketPos");
    big->BackBlackLines = FromTemplate(ZaptorLooks::Seam, turn, {-1, 0, 0});
    big->Circle = FromTemplate(ZaptorLooks::Socket, turn, {});

    // Lies under the turning part, so it follows the gun's direction. StretchHealthBars later
    // resets its x place and x scale and keeps the 0.09 thickness.
    GameObject& bar = Part(turn, "HealthBar", {0, -0.36f, 0}, {1, 0.09f, 1});
    auto* health = bar.AddComponent<SetHealthbar>();
    health->Ren = &Mesh(bar, "HealthBar", kGunBarOrder);
    health->SetHealth(1);
    bar.SetActive(false);
    big->HealthBars.emplace_back(health);

    art.BigZaptorBlackLines = &AddEdges(root, "Edges");
    art.Double = big;
    // Hidden until ZaptorArt::SetSize meets a muzzle stronger than OneNormal.
    root.SetActive(false);
}

// The joint between two blocks of a gun, drawn half a cell in front of its place.
void BuildSeam(GameObject& root) {
    // The offset lets a seam be placed at a block's centre: with its root at -1 the line falls at
    // -0.5, midway between the blocks at -1 and 0.
    Mesh(Part(root, "Line", {0.5f, 0, 0}), "ZaptorSeam", kMarkOrder);
}

void BuildSocket(GameObject& root) {
    // The root carries the socket's size itself, and CopyBeside hands that local scale on to the
    // copies.
    root.transform().SetLocalScale({0.2f, 0.2f, 1});
    Mesh(root, "ZaptorSocket", kMarkOrder);
}

}  // namespace

void ZaptorLooks::Register() {
    engine::Templates::Register(Seam, BuildSeam);
    engine::Templates::Register(Socket, BuildSocket);
}

void ZaptorLooks::Add(ZaptorArt& art, GameObject& body) {
    AddSingle(art, body);
    AddDouble(art, body);
}
