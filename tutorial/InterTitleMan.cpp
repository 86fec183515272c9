/*
 * Creates a card from its prefab, fills in the texts and keeps the caller waiting until the tap.
 * ShowInterTitle ends at once when no card can be made, so a mission goes on without it.
 */
#include "tutorial/InterTitleMan.h"

#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "match/Immobiliser.h"

engine::Routine Intertitle::ShowTitle(std::string msg, std::string subtitle, bool dontdestroy) {
    if (TitleTxt) TitleTxt->text = msg;
    if (SubtitleTxt) SubtitleTxt->text = subtitle;
    co_await engine::WaitSeconds(IgnorePressesFor);
    co_await StartRoutine(Immobiliser::WaitForTap());
    if (!dontdestroy) engine::Destroy(gameObject());
}

engine::Routine InterTitleMan::ShowInterTitle(std::string msg, std::string subtitle, bool dontdestroy) {
    const Prefabs* prefabs = Refs::Ref ? Refs::Ref->_Prefabs.get() : nullptr;
    auto* card = prefabs ? engine::Instantiate<Intertitle>(prefabs->Intertitle) : nullptr;
    if (!card) co_return;
    // Runs on the card itself, which is destroyed at the end unless told to stay.
    co_await card->StartRoutine(card->ShowTitle(std::move(msg), std::move(subtitle), dontdestroy));
}
