/*
 * Describes in code the objects that the tutorials create by name. Register ties each name to a
 * builder, which receives an empty root object and adds the components and child pieces to it. The
 * small functions above it hold the layouts that several templates share or that need more room.
 * Positions are canvas pixels with y growing upwards, and each piece is placed by its centre. The
 * names are the keys for creating the objects, so a renamed template must be renamed where it is
 * used too.
 */
#include "tutorial/TutorialTemplates.h"

#include "arena/art/ArtSounds.h"
#include "core/Constants.h"
#include "core/DestroyAfterXTime.h"
#include "engine/AudioSource.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "tutorial/ArenaOutline.h"
#include "tutorial/InterTitleMan.h"
#include "tutorial/MissionMaster.h"
#include "tutorial/RightSideMessager.h"
#include "tutorial/TutorialHints.h"
#include "tutorial/TutorialSounds.h"
#include "tutorial/TuteDemoController.h"
#include "tutorial/TutorialUI.h"

namespace {

// Asked for afresh on each call, not stored, so a builder lays out for the screen size at the time
// it runs.
float W() { return float(engine::Screen::width()); }
float H() { return float(engine::Screen::height()); }

// A message panel centred at (x, y) of that size, with the dismiss hint under its text.
void Message(engine::GameObject& root, float x, float y, engine::Vector2 size) {
    auto* message = root.AddComponent<RightSideOfScreenMessage>();
    message->Panel = TutorialUI::Box("Panel", root, x, y, size, TutorialUI::PanelColour)->GetComponent<engine::UIRect>();
    // The text gets what the two margins leave of the panel's height. Its centre is found from the
    // panel's top edge: down by the top margin, then by half the text height. The hint is centred
    // in the bottom margin, so the two do not overlap.
    const float textHeight = size.y - RightSideOfScreenMessage::TextMarginTop - RightSideOfScreenMessage::TextMarginBottom;
    message->Message = TutorialUI::Label("Message", root, x,
                                         y + size.y / 2 - RightSideOfScreenMessage::TextMarginTop - textHeight / 2,
                                         {size.x - 30, textHeight}, 22);
    engine::Text* hint = TutorialUI::Label("TapToDismiss", root, x,
                                           y - size.y / 2 + RightSideOfScreenMessage::TextMarginBottom / 2,
                                           {size.x - 30, 26}, 16);
    // The wording is picked when the builder runs, not when the template is registered.
    hint->text = Constants::GetRandomString(RandomStrings::PressSpace);
    hint->color = TutorialUI::HintColour;
    // The component keeps the hint's whole object, so the hint can be shown or hidden apart from
    // the message.
    message->TapToDismiss = hint->gameObject();
}

void Card(engine::GameObject& root) {
    auto* card = root.AddComponent<Intertitle>();
    TutorialUI::Box("Backdrop", root, W() / 2, H() / 2, {W(), H()}, {0, 0, 0, 0.8f});
    // The title covers 15 below to 95 above the middle of the screen and the subtitle 80 to 20
    // below it, which leaves 5 pixels between them. The texts stay empty here; the card's user
    // fills them in.
    card->TitleTxt = TutorialUI::Label("Title", root, W() / 2, H() / 2 + 40, {W() * 0.8f, 110}, 72);
    card->SubtitleTxt = TutorialUI::Label("Subtitle", root, W() / 2, H() / 2 - 50, {W() * 0.8f, 60}, 32);
}

// A short sound that removes itself once played.
void Sound(engine::GameObject& root, const char* clip) {
    auto* source = root.AddComponent<engine::AudioSource>();
    source->clip = ArtSounds::Get(clip);
    source->playOnAwake = true;
    // The object goes after 1 second whether or not the clip has ended, so a longer clip would be
    // cut off.
    root.AddComponent<DestroyAfterXTime>()->Time = 1;
}

}  // namespace

void TutorialTemplates::Register() {
    engine::Templates::Register("RightSideOfScreenMessage", [](engine::GameObject& root) {
        // 440 wide around a centre 250 from the right edge, the panel ends 30 pixels short of that
        // edge.
        Message(root, W() - 250, H() / 2, {440, 220});
    });
    engine::Templates::Register("BottomOfScreenMessage", [](engine::GameObject& root) {
        // 100 high around y = 70, the panel spans 20 to 120 pixels above the bottom edge.
        Message(root, W() / 2, 70, {W() * 0.6f, 100});
    });
    engine::Templates::Register("Intertitle", Card);
    engine::Templates::Register("YouWinTutorial", [](engine::GameObject& root) {
        root.AddComponent<YouWinTutorial>();
        TutorialUI::Box("Backdrop", root, W() / 2, H() / 2, {W() * 0.5f, 200}, TutorialUI::PanelColour);
        TutorialUI::Label("Title", root, W() / 2, H() / 2 + 25, {W() * 0.45f, 90}, 64)->text =
            Constants::GetRandomString(RandomStrings::Done);
        engine::Text* hint = TutorialUI::Label("Hint", root, W() / 2, H() / 2 - 60, {W() * 0.45f, 30}, 18);
        hint->text = Constants::GetRandomString(RandomStrings::PressSpace);
        hint->color = TutorialUI::HintColour;
    });
    engine::Templates::Register("ProperTuteMusic", [](engine::GameObject& root) {
        auto* music = root.AddComponent<engine::AudioSource>();
        music->clip = TutorialSounds::Get(TutorialSounds::Music);
        music->loop = true;
        // Routed to the music group, so that it follows the music volume and not that of the
        // effects.
        music->outputGroup = engine::MixerGroup::Music;
        music->playOnAwake = true;
    });
    engine::Templates::Register("HitButtonDing", [](engine::GameObject& root) { Sound(root, "place"); });
    engine::Templates::Register("CatPawDpad", [](engine::GameObject& root) {
        root.AddComponent<CatPawMove>();
        // The move hint and the action hint share this place near the top, so they suit being
        // shown one after the other, not together.
        engine::Text* hint = TutorialUI::Label("Hint", root, W() / 2, H() - 120, {W() * 0.6f, 40}, 26);
        hint->text = Constants::GetRandomString(RandomStrings::Up) + " / " +
                     Constants::GetRandomString(RandomStrings::Down) + " / " +
                     Constants::GetRandomString(RandomStrings::Left) + " / " +
                     Constants::GetRandomString(RandomStrings::Right);
        hint->color = TutorialUI::HintColour;
    });
    engine::Templates::Register("CatPawAction", [](engine::GameObject& root) {
        root.AddComponent<CatPawAction>();
        engine::Text* hint = TutorialUI::Label("Hint", root, W() / 2, H() - 120, {W() * 0.6f, 40}, 26);
        hint->text = Constants::GetRandomString(RandomStrings::Action);
        hint->color = TutorialUI::HintColour;
    });
    engine::Templates::Register("TuteDemoMessage", [](engine::GameObject& root) {
        auto* caption = root.AddComponent<TuteDemoMessage>();
        engine::Image* bg = TutorialUI::Box("Bg", root, W() / 2, H() * 0.78f, {W() * 0.7f, 110}, TutorialUI::PanelColour);
        // Only the background starts hidden. The text is a child of the root and not of the
        // background, so switching the background leaves the text's own state alone.
        bg->gameObject()->SetActive(false);
        caption->Bg = bg->gameObject();
        caption->Txt = TutorialUI::Label("Txt", root, W() / 2, H() * 0.78f, {W() * 0.68f, 100}, 54);
    });
    engine::Templates::Register("OneByOneGoal", [](engine::GameObject& root) {
        engine::LineRenderer* outline = ArenaOutline::Make("Outline", root, {1, 0.35f, 0.3f, 1});
        // Local coordinates let the outline follow its marker. The square runs from (0, 0) to (1,
        // 1) relative to the marker, and in world space it would stay at the arena's origin
        // wherever the marker was put.
        outline->useWorldSpace = false;
        ArenaOutline::Fit(*outline, CoordRect(Coord(0, 0), Coord(1, 1)));
        // Switched on here so that a new marker is visible until its mission hides it.
        outline->gameObject()->SetActive(true);
    });
}
