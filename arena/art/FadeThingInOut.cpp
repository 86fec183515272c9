/*
 * Blends the colours of mixed kinds of components between a shown and a hidden set. Init first
 * records each thing's kind and then both colour sets, in lists that share their index with
 * ThingsToFade. Fade picks the direction, updates Visible at once and starts a routine that writes
 * the blended colours through SetColour. At most one such routine is kept in fade_, and a new fade
 * stops it first.
 */
#include "arena/art/FadeThingInOut.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/RendererFigures.h"
#include "engine/Time.h"
#include "engine/UIElements.h"

namespace {

constexpr const char* kMeshColour = "_Color";

engine::Color WithAlpha(engine::Color col, float alpha) {
    col.a = alpha;
    return col;
}

}  // namespace

void FadeThingInOut::Awake() {
    RegisterMethod("FadeNow", &FadeThingInOut::FadeNow);
    // The capture comes before any toggle, so the fade on waking has both colour sets ready.
    Init();
    if (!FadeOnAwake) return;
    if (Delay <= 0)
        FadeNow();
    else
        Invoke("FadeNow", Delay);
}

// An empty handle arrives as null, fails every cast and ends as NotFadeable.
FadeThingInOut::FadeTypes FadeThingInOut::TypeToEnum(const engine::Component* thing) {
    if (dynamic_cast<const engine::MeshRenderer*>(thing)) return FadeTypes::Mesh;
    if (dynamic_cast<const engine::SpriteRenderer*>(thing)) return FadeTypes::Sprite;
    if (dynamic_cast<const engine::Image*>(thing)) return FadeTypes::UIImage;
    // World-space labels fade like interface texts.
    if (dynamic_cast<const engine::Text*>(thing) || dynamic_cast<const engine::TextMesh*>(thing))
        return FadeTypes::UIText;
    if (dynamic_cast<const engine::CanvasGroup*>(thing)) return FadeTypes::UICanvasGroup;
    return FadeTypes::NotFadeable;
}

void FadeThingInOut::GetTypes() {
    // Rebuilt in step with ThingsToFade, one entry per thing, because GetColour and SetColour look
    // up the kind by the same index.
    TypesOfThingsTofade.clear();
    for (const engine::Handle<engine::Component>& thing : ThingsToFade)
        TypesOfThingsTofade.push_back(TypeToEnum(thing.get()));
}

// The recorded kind decides the static casts, so the kinds must be current before this is called.
// A thing that is gone or not fadeable reads as white.
engine::Color FadeThingInOut::GetColour(int index) const {
    const engine::Component* thing = ThingsToFade[index].get();
    if (!thing) return engine::Color::white();
    switch (TypesOfThingsTofade[index]) {
        case FadeTypes::Mesh:
            return static_cast<const engine::MeshRenderer*>(thing)->material.GetColor(kMeshColour);
        case FadeTypes::Sprite:
            return static_cast<const engine::SpriteRenderer*>(thing)->color;
        case FadeTypes::RawImage:
        case FadeTypes::UIImage:
            return static_cast<const engine::UIGraphic*>(thing)->color;
        case FadeTypes::UIText:
            // This kind covers two classes, and a world-space label is not cast to UIGraphic, so
            // the actual class is looked up again.
            if (auto* label = dynamic_cast<const engine::TextMesh*>(thing)) return label->color;
            return static_cast<const engine::UIGraphic*>(thing)->color;
        case FadeTypes::UICanvasGroup:
            // A canvas group has only an alpha here; white fills the rest so that it blends like
            // the others.
            return WithAlpha(engine::Color::white(), static_cast<const engine::CanvasGroup*>(thing)->alpha);
        case FadeTypes::NotFadeable:
            break;
    }
    return engine::Color::white();
}

void FadeThingInOut::SetColour(int index, engine::Color col) {
    engine::Component* thing = ThingsToFade[index].get();
    if (!thing) return;
    switch (TypesOfThingsTofade[index]) {
        case FadeTypes::Mesh:
            static_cast<engine::MeshRenderer*>(thing)->material.SetColor(kMeshColour, col);
            break;
        case FadeTypes::Sprite:
            static_cast<engine::SpriteRenderer*>(thing)->color = col;
            break;
        case FadeTypes::RawImage:
        case FadeTypes::UIImage:
            static_cast<engine::UIGraphic*>(thing)->color = col;
            break;
        case FadeTypes::UIText:
            if (auto* label = dynamic_cast<engine::TextMesh*>(thing))
                label->color = col;
            else
                static_cast<engine::UIGraphic*>(thing)->color = col;
            break;
        case FadeTypes::UICanvasGroup:
            static_cast<engine::CanvasGroup*>(thing)->alpha = col.a;
            break;
        case FadeTypes::NotFadeable:
            break;
    }
}

// The present colour becomes that of the state Visible names, so capture while the things rest in
// that state. Shown at alpha 0.8, with Min 0, they get 0.8 for shown and 0 for hidden; captured
// hidden at alpha 0, with Max 1, they get 1 and 0.
void FadeThingInOut::Init() {
    GetTypes();
    InColour.clear();
    OutColor.clear();
    for (int i = 0; i < static_cast<int>(ThingsToFade.size()); ++i) {
        const engine::Color now = GetColour(i);
        InColour.push_back(Visible ? now : WithAlpha(now, Max));
        OutColor.push_back(Visible ? WithAlpha(now, Min) : now);
    }
    Inited = true;
}

// Changes only the alpha on the things themselves. Visible and the captured sets stay as they are,
// so the next fade starts from the captured colours.
void FadeThingInOut::SetAlphas(float alpha) {
    // Things added since the last capture get their kind first.
    if (TypesOfThingsTofade.size() != ThingsToFade.size()) GetTypes();
    for (int i = 0; i < static_cast<int>(ThingsToFade.size()); ++i) SetColour(i, WithAlpha(GetColour(i), alpha));
}

void FadeThingInOut::FadeNow() {
    Fade(!Visible, nullptr);
}

// Visible keeps naming the state the stopped fade was heading for.
void FadeThingInOut::StopFade() {
    StopRoutine(fade_);
    fade_ = {};
}

void FadeThingInOut::Fade(bool inout, float fadetime, EmptyCallback callback) {
    FadeTime = fadetime;
    Fade(inout, std::move(callback));
}

void FadeThingInOut::Fade(bool inout, float fadetime, float min, EmptyCallback callback) {
    FadeTime = fadetime;
    // Min has to be set before Init, which builds the hidden colours from it when the things are
    // shown.
    Min = min;
    Init();
    Fade(inout, std::move(callback));
}

void FadeThingInOut::Fade(bool inout, EmptyCallback callback) {
    // A changed number of things forces a new capture; exchanging one thing for another leaves the
    // count equal and needs an explicit Init.
    if (!Inited || InColour.size() != ThingsToFade.size()) Init();
    // Visible is the target, not the progress: asking again for a state still being faded to calls
    // back at once while the blend runs on.
    if (inout == Visible) {
        if (callback) callback();
        return;
    }
    StopFade();
    Visible = inout;
    // A fade turned round midway starts from the full captured set, not from the half-blended
    // colours.
    std::vector<engine::Color> from = inout ? OutColor : InColour;
    std::vector<engine::Color> to = inout ? InColour : OutColor;
    std::function<float(float)> curve = inout ? InCurve : OutCurve;
    if (FadeTime <= 0 || !gameObject()->activeInHierarchy()) {
        // Nothing to wait for (or no frames to wait on): the end state at once, never a lost callback.
        for (int i = 0; i < static_cast<int>(to.size()); ++i) SetColour(i, to[i]);
        if (callback) callback();
        return;
    }
    fade_ = StartRoutine(FadeRoutine(std::move(from), std::move(to), std::move(curve), std::move(callback)));
}

// Everything is taken by value because the routine outlives the call that started it, and a later
// Init must not alter the colours of a running fade.
engine::Routine FadeThingInOut::FadeRoutine(std::vector<engine::Color> from, std::vector<engine::Color> to,
                                            std::function<float(float)> curve, EmptyCallback callback) {
    // The frame that starts the fade shows the starting colours; each later one moves all things on.
    for (int i = 0; i < static_cast<int>(from.size()); ++i) SetColour(i, from[i]);
    for (float e = 0; e < FadeTime;) {
        co_await engine::NextFrame();
        e += engine::Time::deltaTime();
        // Both clamps matter: the inner one holds a long last frame at 1, the outer one stops a
        // curve that overshoots. With FadeTime 1, a linear curve and frames of 0.4 s, along is
        // 0.4, 0.8 and 1.
        const float along = engine::Mathf::Clamp01(curve(engine::Mathf::Clamp01(e / FadeTime)));
        for (int i = 0; i < static_cast<int>(from.size()); ++i)
            SetColour(i, engine::Color::Lerp(from[i], to[i], along));
    }
    // Writes the exact end colours, since a curve need not return 1 at its end.
    for (int i = 0; i < static_cast<int>(to.size()); ++i) SetColour(i, to[i]);
    // The callback may start the next fade; this one is over.
    fade_ = {};
    if (callback) callback();
}
