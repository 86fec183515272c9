// The guided tutorial's scene pieces: the step panel with its prompts and done markers, the
// highlights on each half of the arena and the screen masks.

#include "arena/art/ArtSounds.h"
#include "core/Constants.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "tutorial/ArenaOutline.h"
#include "tutorial/ConTute.h"
#include "tutorial/TutorialUI.h"

namespace {

// Must cover the indices HighlightArea knows, 0 to 10. A step that names a higher one would light
// nothing.
constexpr int HighlightCount = 11;
// Matches the four entries of MaskHighlights in number and order; FitToArena fits no mask beyond
// that table.
constexpr int MaskCount = 4;
const engine::Color HighlightColour{1, 0.9f, 0.25f, 1};
const engine::Color DoneColour{0.4f, 1, 0.5f, 1};

engine::GameObject* Labelled(const char* name, engine::GameObject& parent, float x, float y, const std::string& text,
                             engine::Color colour, bool active) {
    engine::Text* label = TutorialUI::Label(name, parent, x, y, {260, 36}, 22);
    label->text = text;
    label->color = colour;
    label->gameObject()->SetActive(active);
    return label->gameObject();
}

// A marker with a child that shows only once two players are set: a text, or (without one) an
// underline.
engine::GameObject* WithChild(engine::GameObject* object, const std::string& text, engine::Color colour) {
    // The child is placed from its parent's position. An underline for a marker at height 200 sits
    // at 184.
    const engine::Vector3 at = object->transform().position();
    if (text.empty()) {
        TutorialUI::Box("Underline", *object, at.x, at.y - 16, {120, 3}, colour)->gameObject()->SetActive(false);
    } else {
        Labelled("TwoPlayer", *object, at.x, at.y, text, colour, false);
    }
    return object;
}

// The lines start inactive and unfitted. FitToArena gives them their areas by list index, so the
// order here is the highlight numbering.
std::vector<engine::Handle<engine::GameObject>> Outlines(const char* name, engine::GameObject& parent) {
    std::vector<engine::Handle<engine::GameObject>> outlines;
    for (int i = 0; i < HighlightCount; ++i)
        outlines.emplace_back(ArenaOutline::Make(name, parent, HighlightColour)->gameObject());
    return outlines;
}

}  // namespace

// Builds every piece hidden or inside a hidden parent, apart from the empty group objects, and
// stores them in the driver's handles. StartConventionalTurorial and the steps switch them on
// later.
ConTute* ConTute::AddTo(engine::GameObject& object) {
    auto* driver = object.AddComponent<ConTute>();
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());

    // Under everything else; their windows open when the tutorial starts, onto what they point at
    // on red's half, or with two players on both halves.
    const auto masks = [&object](const char* name) {
        std::vector<engine::Handle<engine::GameObject>> list;
        for (int i = 0; i < MaskCount; ++i) {
            // A bare object for now; ScreenMask::Fit fills it once the windows are known.
            engine::GameObject* mask = engine::CreateGameObject(name, &object.transform());
            mask->SetActive(false);
            list.emplace_back(mask);
        }
        return list;
    };
    driver->Masks = masks("Mask");
    // Both sets have the same length, so SetTwoPlayer replaces every mask.
    driver->TwoPlayerMasks = masks("TwoPlayerMask");

    engine::GameObject* visuals = engine::CreateGameObject("Visuals", &object.transform());
    visuals->SetActive(false);
    driver->Visuals = visuals;
    // Hung from PanelTop, the same constant MakeRoomForThePanel uses to keep the arena clear, so
    // changing it moves the panel and the framing together.
    TutorialUI::Box("Panel", *visuals, w / 2, PanelTop - 70, {w * 0.7f, 130}, TutorialUI::PanelColour);
    // SetMessage wraps to this label's width. On a canvas 1000 wide, the text gets 660 inside a
    // panel of 700.
    driver->MainTxt = TutorialUI::Label("MainTxt", *visuals, w / 2, PanelTop - 55, {w * 0.66f, 90}, 26);
    const std::string& space = Constants::GetRandomString(RandomStrings::PressSpace);
    const std::string& enter = Constants::GetRandomString(RandomStrings::PressEnter);
    const std::string& done = Constants::GetRandomString(RandomStrings::Done);
    const engine::Color hint = TutorialUI::HintColour;
    driver->PressARed = Labelled("PressARed", *visuals, w / 2, 48, space, hint, true);
    driver->OldPressARed = Labelled("OldPressARed", *visuals, w * 0.3f, 48, space, hint, true);
    // Waits unseen until SetTwoPlayer makes it the current red prompt.
    driver->OldPressARed->SetActive(false);
    // The marker's own text is empty and the words sit in its hidden child. With one player,
    // switching the marker on therefore shows nothing on blue's side.
    driver->PressABlue = WithChild(Labelled("PressABlue", *visuals, w * 0.7f, 48, "", hint, true), enter, hint);
    // Red's marker carries its own text, because red plays in both modes; two players add just the
    // underline. Both done markers hang from the tutorial object and not the panel, so Advance
    // hides them separately.
    driver->DoneRed = WithChild(Labelled("DoneRed", object, w * 0.3f, 200, done, DoneColour, false), "", DoneColour);
    driver->DoneBlue =
        WithChild(Labelled("DoneBlue", object, w * 0.7f, 200, "", DoneColour, false), done, DoneColour);
    // Along the top edge, above the arena's top row.
    driver->SkipText = Labelled("SkipText", object, w / 2, h - 22,
                                Constants::GetRandomString(RandomStrings::PressStartToSkip), hint, false);

    engine::GameObject* left = engine::CreateGameObject("Highlights", &object.transform());
    driver->Highlights = Outlines("Highlight", *left);
    engine::GameObject* right = engine::CreateGameObject("HighlightsR", &object.transform());
    // SetHighLight switches both lists whatever the mode. This inactive parent keeps blue's lines
    // out of sight until SetTwoPlayer turns it on.
    right->SetActive(false);
    driver->HighlightsRParent = right;
    driver->HighlightsR = Outlines("HighlightR", *right);

    auto* beep = object.AddComponent<engine::AudioSource>();
    beep->clip = ArtSounds::Get("place");
    driver->Beep = beep;
    return driver;
}
